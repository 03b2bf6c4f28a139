program PowerSum;
{ Recursion that counts down: the sum of digits and a power }
var
  n: longint;

function digitSum(n: longint): integer;
begin
  if n < 10 then
    digitSum := n
  else
    digitSum := n mod 10 + digitSum(n div 10);
end;

function power(x: real; n: integer): real;
begin
  if n = 0 then
    power := 1
  else if n < 0 then
    power := 1 / power(x, -n)
  else
    power := x * power(x, n - 1);
end;

procedure countDown(n: integer);
begin
  write(n, ' ');
  if n > 0 then
    countDown(n - 1)
  else
    writeln;
end;

begin
  n := 987654321;
  writeln('Digit sum of ', n, ' = ', digitSum(n));
  writeln('2^10 = ', power(2, 10):0:0);
  writeln('2^-3 = ', power(2, -3):0:3);
  writeln('1.5^7 = ', power(1.5, 7));
  countDown(5);
end.
