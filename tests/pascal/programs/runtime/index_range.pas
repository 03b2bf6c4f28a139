program IndexRange;
var
  a: array[1..5] of integer;
  i: integer;
begin
  for i := 1 to 5 do
    a[i] := i;
  i := 0;
  while a[i + 1] < 5 do
  begin
    write(a[i + 1], ' ');
    i := i + 1;
  end;
  writeln;
  for i := 1 to 6 do
    write(a[i], ' ');
  writeln('never');
end.
