program MultiplicationTable;
var
  t: array[1..9, 1..9] of integer;
  i, j: integer;
begin
  for i := 1 to 9 do
    for j := 1 to 9 do
      t[i, j] := i * j;
  write('   |');
  for j := 1 to 9 do
    write(j:3);
  writeln;
  writeln('---+', '---------------------------');
  for i := 1 to 9 do
  begin
    write(i:2, ' |');
    for j := 1 to 9 do
      write(t[i, j]:3);
    writeln;
  end;
end.
