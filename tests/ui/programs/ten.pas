program Ten;
var m: array[1..10] of integer;
    i: integer;
begin
  for i := 1 to 10 do
    m[i] := i * i;
  writeln(m[10]);
end.
