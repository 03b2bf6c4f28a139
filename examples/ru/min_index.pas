program MinIndex;
const n = 10;
var
  a: array[1..n] of integer;
  i, min, imin: integer;
begin
  randomize;
  for i := 1 to n do
    a[i] := random(100);
  for i := 1 to n do
    write(a[i]:4);
  writeln;
  min := a[1];
  imin := 1;
  for i := 2 to n do
    if a[i] < min then
    begin
      min := a[i];
      imin := i;
    end;
  writeln('минимум: ', min, ' в ячейке ', imin);
end.
