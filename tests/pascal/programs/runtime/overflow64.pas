program Overflow64;
var
  a: integer;
begin
  a := 100000;
  writeln(a * a * a);
  writeln(a * a * a * a div a);
end.
