program RangeOnStore;
var
  a, b: integer;
begin
  a := 2000000000;
  b := 2000000000;
  writeln(a + b);
  a := a + b;
  writeln(a);
end.
