program recursion;
{ Factorial, Fibonacci, GCD and the towers by recursion. }
var
  i, moves: integer;

function fact(n: integer): int64;
begin
  if n <= 1 then
    fact := 1
  else
    fact := n * fact(n - 1);
end;

function fib(n: integer): integer;
begin
  if n < 2 then
    exit(n);
  fib := fib(n - 1) + fib(n - 2);
end;

function gcd(a, b: integer): integer;
begin
  if b = 0 then
    Result := a
  else
    Result := gcd(b, a mod b);
end;


procedure towers(k, source, target, spare: integer);
begin
  if k = 0 then
    exit;
  towers(k - 1, source, spare, target);
  inc(moves);
  if k >= 3 then
    writeln('disk ', k, ': ', source, ' -> ', target);
  towers(k - 1, spare, target, source);
end;

function power(base, e: integer): int64;
var
  half: int64;
begin
  if e = 0 then
    power := 1
  else
  begin
    half := power(base, e div 2);
    if odd(e) then
      power := half * half * base
    else
      power := half * half;
  end;
end;

begin
  for i := 0 to 20 do
    write(fact(i), ' ');
  writeln;
  for i := 0 to 12 do
    write(fib(i), ' ');
  writeln;
  writeln(gcd(1071, 462), ' ', gcd(17, 5), ' ', gcd(0, 9));
  moves := 0;
  towers(5, 1, 3, 2);
  writeln('moves: ', moves);
  writeln(power(2, 40), ' ', power(3, 13));
  if (fib(10) = 55) and (gcd(fib(12), fib(9)) = 2) then
    writeln('ok');
end.
