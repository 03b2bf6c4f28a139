program GreatestCommonDivisor;
var
  a, b: integer;

function gcd(a, b: integer): integer;
begin
  if b = 0 then
    gcd := a
  else
    gcd := gcd(b, a mod b);
end;

function lcm(a, b: integer): integer;
begin
  lcm := a div gcd(a, b) * b;
end;

begin
  readln(a, b);
  writeln('GCD(', a, ', ', b, ') = ', gcd(a, b));
  writeln('LCM(', a, ', ', b, ') = ', lcm(a, b));
end.
