program Reverse;
const N = 9;
var
  a: array[1..N] of integer;
  i, t: integer;
begin
  for i := 1 to N do
    a[i] := i * i;
  for i := 1 to N div 2 do
  begin
    t := a[i];
    a[i] := a[N - i + 1];
    a[N - i + 1] := t;
  end;
  for i := 1 to N do
    write(a[i], ' ');
  writeln;
end.
