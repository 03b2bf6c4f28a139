program SumCount;
const
  N = 10;
var
  a: array[1..N] of integer;
  i, sum, count: integer;
begin
  for i := 1 to N do
    read(a[i]);
  sum := 0;
  count := 0;
  for i := 1 to N do
    if a[i] mod 2 = 0 then
    begin
      sum := sum + a[i];
      count := count + 1
    end;
  writeln('sum of even: ', sum);
  writeln('count: ', count:3);
end.
