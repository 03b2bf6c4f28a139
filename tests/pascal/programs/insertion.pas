program Insertion;
const N = 8;
var
  a: array[1..N] of integer;
  i, j, x: integer;
begin
  for i := 1 to N do
    read(a[i]);
  for i := 2 to N do
  begin
    x := a[i];
    j := i - 1;
    while (j >= 1) and (a[j] > x) do
    begin
      a[j + 1] := a[j];
      j := j - 1;
    end;
    a[j + 1] := x;
  end;
  for i := 1 to N do
    write(a[i]:4);
  writeln;
end.
