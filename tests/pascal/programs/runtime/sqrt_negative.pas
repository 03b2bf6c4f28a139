program sqrt_negative;
var
  d: real;
begin
  d := 9;
  writeln(sqrt(d):0:1);
  d := d - 10;
  writeln(sqrt(d):0:1);
end.
