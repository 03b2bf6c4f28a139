program Sum;
var a, b: integer;
begin
  read(a);
  read(b);
  writeln(a + b);
end.
