program real_division;
var
  x, y: real;
begin
  x := 1;
  y := 4;
  writeln(x / y:0:2);
  y := y - 4;
  writeln(x / y:0:2);
end.
