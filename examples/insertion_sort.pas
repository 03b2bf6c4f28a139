program InsertionSort;
const n = 10;
var
  a: array[1..n] of integer;
  i, j, x: integer;
begin
  randomize;
  for i := 1 to n do
    a[i] := random(100);
  for i := 1 to n do
    write(a[i]:4);
  writeln;
  for i := 2 to n do
  begin
    x := a[i];
    j := i - 1;
    while (j >= 1) and (a[j] > x) do
    begin
      a[j + 1] := a[j];
      j := j - 1;
    end;
    a[j + 1] := x;
  end;
  for i := 1 to n do
    write(a[i]:4);
  writeln;
end.
