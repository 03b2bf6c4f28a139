program LinearSearch;
const n = 10;
var
  a: array[1..n] of integer;
  i, x: integer;
begin
  randomize;
  for i := 1 to n do
    a[i] := random(20);
  for i := 1 to n do
    write(a[i]:4);
  writeln;
  x := random(20);
  writeln('ищем ', x);
  i := 1;
  while (i <= n) and (a[i] <> x) do
    i := i + 1;
  if i <= n then
    writeln(x, ' найдено в ячейке ', i)
  else
    writeln(x, ' не найдено');
end.
