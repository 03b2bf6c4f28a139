program Selection;
const N = 9;
var
  a: array[1..N] of integer;
  i, j, k, t: integer;
begin
  for i := 1 to N do
    a[i] := (i * 53) mod 17;
  for i := 1 to N - 1 do
  begin
    k := i;
    for j := i + 1 to N do
      if a[j] < a[k] then
        k := j;
    if k <> i then
    begin
      t := a[i];
      a[i] := a[k];
      a[k] := t;
    end;
  end;
  for i := 1 to N do
    write(a[i]:3);
  writeln;
end.
