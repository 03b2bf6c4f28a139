program CyclicShift;
const N = 6;
var
  a: array[1..N] of integer;
  i, t, k: integer;
begin
  for i := 1 to N do
    a[i] := 10 * i;
  for k := 1 to 2 do
  begin
    t := a[N];
    for i := N downto 2 do
      a[i] := a[i - 1];
    a[1] := t;
    for i := 1 to N do
      write(a[i]:4);
    writeln;
  end;
  t := a[1];
  for i := 1 to N - 1 do
    a[i] := a[i + 1];
  a[N] := t;
  for i := 1 to N do
    write(a[i]:4);
  writeln;
end.
