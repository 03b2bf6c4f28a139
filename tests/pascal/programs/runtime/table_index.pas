program table_index;
var
  a: array[1..3, 1..4] of integer;
  i, j: integer;
begin
  for i := 1 to 3 do
    for j := 1 to 4 do
      a[i, j] := i + j;
  writeln(a[3, 4]);
  j := 5;
  writeln(a[2, j]);
end.
