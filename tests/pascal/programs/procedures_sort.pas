program procedures_sort;
{ Swap and a sort by procedures, an array passed by value and by var. }
const
  n = 8;
type
  TArray = array[1..n] of integer;
var
  a: TArray;
  i: integer;

procedure swap(var x, y: integer);
var
  t: integer;
begin
  t := x;
  x := y;
  y := t;
end;

procedure printArray(const b: TArray);
var
  i: integer;
begin
  for i := 1 to n do
    write(b[i]:4);
  writeln;
end;

function indexOfMin(const b: TArray; from: integer): integer;
var
  i: integer;
begin
  Result := from;
  for i := from + 1 to n do
    if b[i] < b[Result] then
      Result := i;
end;

procedure sort(var b: TArray);
var
  i: integer;
begin
  for i := 1 to n - 1 do
    swap(b[i], b[indexOfMin(b, i)]);
end;

function sumOf(b: TArray): integer;
var
  i: integer;
begin
  sumOf := 0;
  for i := 1 to n do
  begin
    sumOf := sumOf + b[i];
    b[i] := 0;
  end;
end;

begin
  for i := 1 to n do
    a[i] := (i * 37 + 11) mod 23;
  printArray(a);
  writeln('sum: ', sumOf(a));
  sort(a);
  printArray(a);
  writeln('sum again: ', sumOf(a), ', min at ', indexOfMin(a, 1));
end.
