program Fibonacci;
var
  i: integer;

function fib(n: integer): integer;
begin
  if n <= 2 then
    fib := 1
  else
    fib := fib(n - 1) + fib(n - 2);
end;

begin
  for i := 1 to 20 do
    write(fib(i), ' ');
  writeln;
end.
