program SwapSort;
{ Selection sort by procedures: swap and printArray }
const
  N = 8;
type
  TArr = array[1..N] of integer;
var
  a: TArr;
  i: integer;

procedure swap(var x, y: integer);
var
  t: integer;
begin
  t := x;
  x := y;
  y := t;
end;

procedure printArray(const m: TArr);
var
  i: integer;
begin
  for i := 1 to N do
    write(m[i]:4);
  writeln;
end;

function minIndex(const m: TArr; from: integer): integer;
var
  i, k: integer;
begin
  k := from;
  for i := from + 1 to N do
    if m[i] < m[k] then
      k := i;
  minIndex := k;
end;

procedure sort(var m: TArr);
var
  i: integer;
begin
  for i := 1 to N - 1 do
    swap(m[i], m[minIndex(m, i)]);
end;

begin
  for i := 1 to N do
    read(a[i]);
  printArray(a);
  sort(a);
  printArray(a);
end.
