program Average;
{ The average of an array and the numbers above it }
const
  N = 10;
var
  a: array[1..N] of real;
  i: integer;
  sum, avg: real;
begin
  for i := 1 to N do
    read(a[i]);
  sum := 0;
  for i := 1 to N do
    sum := sum + a[i];
  avg := sum / N;
  writeln('Average: ', avg:0:3);
  writeln('Above the average:');
  for i := 1 to N do
    if a[i] > avg then
      writeln(i:3, a[i]:8:2);
end.
