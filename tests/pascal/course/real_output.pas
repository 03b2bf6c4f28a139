program RealOutput;
{ How a real is written: with no width, with a width, with a width and decimals }
var
  x, y: real;
  r: integer;
begin
  x := 3.14159;
  y := -2.5;
  writeln(x);
  writeln(y);
  writeln(x:8:2);
  writeln(y:8:2);
  writeln(x:12);
  writeln(x:0:0, ' ', y:0:0);
  writeln('[', x:10:3, ']');
  writeln('[', x:1:1, ']');
  writeln(x * 1000000);
  writeln(1 / 3:10:6);
  writeln(sqrt(2):0:10);
  x := pi;
  writeln(x);
  r := round(2.5);
  writeln(r, ' ', round(3.5), ' ', round(-2.5), ' ', trunc(-2.7));
  writeln(frac(x):6:3, int(y):6:1);
  writeln(sqr(1.5):5:2, abs(y):5:1);
  writeln(exp(1):0:6, ' ', ln(10):0:6);
  writeln(sin(pi / 6):0:6, ' ', cos(0):0:6, ' ', arctan(1) * 4:0:6);
end.
