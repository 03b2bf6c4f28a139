program IncRange;
var
  b: byte;
  a: integer;
begin
  b := 250;
  a := 3;
  inc(b, a + 2);
  writeln(b);
  inc(b);
  writeln(b);
end.
