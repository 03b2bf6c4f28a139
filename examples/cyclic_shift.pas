program CyclicShift;
const n = 10;
var
  a: array[1..n] of integer;
  i, t: integer;
begin
  randomize;
  for i := 1 to n do
    a[i] := random(100);
  for i := 1 to n do
    write(a[i]:4);
  writeln;
  t := a[1];
  for i := 1 to n - 1 do
    a[i] := a[i + 1];
  a[n] := t;
  for i := 1 to n do
    write(a[i]:4);
  writeln;
end.
