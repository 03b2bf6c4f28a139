program MinIndex;
const N = 7;
var
  a: array[0..N - 1] of longint;
  i, k: integer;
begin
  for i := 0 to N - 1 do
    a[i] := (i * 37 + 11) mod 19 - 9;
  k := 0;
  for i := 1 to N - 1 do
    if a[i] < a[k] then
      k := i;
  for i := 0 to N - 1 do
    write(a[i]:4);
  writeln;
  writeln('min ', a[k], ' index ', k);
end.
