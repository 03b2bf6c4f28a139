program SelectionSort;
const n = 10;
var
  a: array[1..n] of integer;
  i, j, k, t: integer;
begin
  randomize;
  for i := 1 to n do
    a[i] := random(100);
  for i := 1 to n do
    write(a[i]:4);
  writeln;
  for i := 1 to n - 1 do
  begin
    k := i;
    for j := i + 1 to n do
      if a[j] < a[k] then
        k := j;
    if k <> i then
    begin
      t := a[i];
      a[i] := a[k];
      a[k] := t;
    end;
  end;
  for i := 1 to n do
    write(a[i]:4);
  writeln;
end.
