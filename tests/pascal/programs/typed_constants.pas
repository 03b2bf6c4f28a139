program typed_constants;
const
  n = 5;
  a: array[1..n] of integer = (5, 3, 1, 4, 2);
  days: array[1..12] of byte = (31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31);
  m: array[1..2, 1..3] of integer = ((1, 2, 3), (4, 5, 6));
  start: integer = 10;
  flags: array[boolean] of integer = (-1, 1);
  big = n * n * 1000 + 7;
  shift = 1 shl 20;
var
  i, j, sum, t: integer;
begin
  sum := 0;
  for i := 1 to 12 do
    sum := sum + days[i];
  writeln('days in a year: ', sum);
  for i := 1 to n - 1 do
    for j := 1 to n - i do
      if a[j] > a[j + 1] then
      begin
        t := a[j];
        a[j] := a[j + 1];
        a[j + 1] := t;
      end;
  for i := 1 to n do
    write(a[i], ' ');
  writeln;
  for i := 1 to 2 do
    for j := 1 to 3 do
      write(m[i, j] * start, ' ');
  writeln;
  start := start + 1;
  writeln(start, ' ', flags[false], ' ', flags[start > 10], ' ', big, ' ', shift);
  writeln(low(a), ' ', high(a), ' ', high(days[1]), ' ', low(m[1]));
end.
