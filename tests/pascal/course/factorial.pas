program Factorial;
var
  n: integer;

function fact(n: integer): int64;
begin
  if n <= 1 then
    fact := 1
  else
    fact := n * fact(n - 1);
end;

begin
  for n := 0 to 20 do
    writeln(n:2, '! = ', fact(n));
end.
