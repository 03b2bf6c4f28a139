program LinearSearch;
const N = 6;
var
  a: array[1..N] of integer;
  i, x: integer;
  found: boolean;
begin
  for i := 1 to N do
    read(a[i]);
  read(x);
  i := 1;
  while (i <= N) and (a[i] <> x) do
    i := i + 1;
  found := i <= N;
  writeln(found);
  if found then
    writeln('found at ', i)
  else
    writeln('not found');
  read(x);
  i := 1;
  while (i <= N) and (a[i] <> x) do
    inc(i);
  writeln(i <= N, ' ', i);
end.
