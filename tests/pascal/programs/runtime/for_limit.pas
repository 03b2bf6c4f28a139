program ForLimit;
var
  i, n: integer;
begin
  n := 1000000000;
  writeln('before');
  for i := 5 to -3 * n do
    writeln(i);
  writeln('after');
end.
