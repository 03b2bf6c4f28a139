program MatrixRows;
const
  N = 3;
  M = 4;
var
  a: array[1..N, 1..M] of integer;
  i, j, s: integer;
begin
  for i := 1 to N do
    for j := 1 to M do
      read(a[i, j]);
  for i := 1 to N do
  begin
    s := 0;
    for j := 1 to M do
    begin
      write(a[i, j]:4);
      s := s + a[i, j];
    end;
    writeln(' | ', s);
  end;
  for j := 1 to M do
  begin
    s := 0;
    for i := 1 to N do
      s := s + a[i][j];
    write(s:4);
  end;
  writeln;
end.
