program MaxFunction;
var
  a, b, c: integer;

function max(x, y: integer): integer;
begin
  if x > y then
    max := x
  else
    max := y;
end;

function max3(x, y, z: integer): integer;
begin
  max3 := max(max(x, y), z);
end;

function isEven(x: integer): boolean;
begin
  isEven := x mod 2 = 0;
end;

begin
  readln(a, b, c);
  writeln('max(', a, ', ', b, ') = ', max(a, b));
  writeln('max3 = ', max3(a, b, c));
  writeln(a, ' is even: ', isEven(a));
  writeln(c, ' is even: ', isEven(c));
end.
