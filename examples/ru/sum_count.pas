program SumCount;
const n = 10;
var
  a: array[1..n] of integer;
  i, sum, count: integer;
begin
  randomize;
  for i := 1 to n do
    a[i] := random(100);
  for i := 1 to n do
    write(a[i]:4);
  writeln;
  sum := 0;
  count := 0;
  for i := 1 to n do
    if a[i] mod 2 = 0 then
    begin
      sum := sum + a[i];
      count := count + 1;
    end;
  writeln('сумма чётных: ', sum);
  writeln('количество чётных: ', count);
end.
