program reading_reals;
var
  a, b: real;
  k: integer;
begin
  readln(a, b);
  read(k);
  writeln(a + b:0:3, ' ', a * k:0:2, ' ', a / b);
end.
