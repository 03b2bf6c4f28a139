program Reverse;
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
  for i := 1 to n div 2 do
  begin
    t := a[i];
    a[i] := a[n + 1 - i];
    a[n + 1 - i] := t;
  end;
  for i := 1 to n do
    write(a[i]:4);
  writeln;
end.
