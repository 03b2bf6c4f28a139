program BubbleProcedures;
type
  TArr = array[1..10] of integer;
var
  a: TArr;
  n, i: integer;

procedure readArray(var m: TArr; var count: integer);
var
  i: integer;
begin
  readln(count);
  for i := 1 to count do
    read(m[i]);
end;

procedure printArray(m: TArr; count: integer);
var
  i: integer;
begin
  for i := 1 to count do
    write(m[i], ' ');
  writeln;
end;

procedure swap(var a, b: integer);
var
  t: integer;
begin
  t := a;
  a := b;
  b := t;
end;

procedure bubbleSort(var m: TArr; count: integer);
var
  i, j: integer;
begin
  for i := 1 to count - 1 do
    for j := 1 to count - i do
      if m[j] > m[j + 1] then
        swap(m[j], m[j + 1]);
end;

function sum(const m: TArr; count: integer): integer;
var
  i: integer;
begin
  Result := 0;
  for i := 1 to count do
    Result := Result + m[i];
end;

begin
  readArray(a, n);
  printArray(a, n);
  bubbleSort(a, n);
  printArray(a, n);
  writeln('Sum: ', sum(a, n));
  i := n;
  writeln('Largest: ', a[i]);
end.
