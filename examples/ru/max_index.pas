program MaxIndex;
const n = 10;
var
  a: array[1..n] of integer;
  i, max, imax: integer;
begin
  randomize;
  for i := 1 to n do
    a[i] := random(100);
  for i := 1 to n do
    write(a[i]:4);
  writeln;
  max := a[1];
  imax := 1;
  for i := 2 to n do
    if a[i] > max then
    begin
      max := a[i];
      imax := i;
    end;
  writeln('максимум: ', max, ' в ячейке ', imax);
end.
