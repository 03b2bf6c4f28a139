program Sieve;
const
  N = 100;
var
  prime: array[2..N] of boolean;
  i, j, count: integer;
begin
  for i := 2 to N do
    prime[i] := true;
  i := 2;
  while i * i <= N do
  begin
    if prime[i] then
    begin
      j := i * i;
      while j <= N do
      begin
        prime[j] := false;
        j := j + i;
      end;
    end;
    i := i + 1;
  end;
  count := 0;
  for i := 2 to N do
    if prime[i] then
    begin
      write(i, ' ');
      count := count + 1;
    end;
  writeln;
  writeln('Primes up to ', N, ': ', count);
end.
