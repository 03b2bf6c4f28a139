program lab1;
const n = 5;
var
  m: array[1..n] of integer;
  x, y, temp: integer;
begin
  randomize;
  for x := 1 to n do
    m[x] := random(4)+2;
  for x := 1 to n do
    write(m[x]:5);
  writeln;
  for x := 1 to n - 1 do
    for y := x + 1 to n do
      if m[x] > m[y] then
      begin
        temp := m[x];
        m[x] := m[y];
        m[y] := temp;
      end;
  for x := 1 to n do
    write(m[x]:5);
end.
