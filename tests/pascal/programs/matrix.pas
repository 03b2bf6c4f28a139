program matrix;
{ Row sums, the diagonal, transposing and a multiplication table. }
const
  n = 4;
type
  TMatrix = array[1..n, 1..n] of integer;
var
  a, t: TMatrix;
  i, j, s, d: integer;
  table: array[1..9] of array[1..9] of integer;
begin
  for i := 1 to n do
    for j := 1 to n do
      a[i, j] := (i * 7 + j * 3) mod 10;
  for i := 1 to n do
  begin
    s := 0;
    for j := 1 to n do
    begin
      write(a[i, j]:3);
      s := s + a[i][j];
    end;
    writeln(' | ', s);
  end;
  d := 0;
  for i := 1 to n do
    d := d + a[i, i];
  writeln('diagonal: ', d);
  for i := 1 to n do
    for j := 1 to n do
      t[j, i] := a[i, j];
  for i := 1 to n do
  begin
    for j := 1 to n do
      write(t[i, j]:3);
    writeln;
  end;
  for i := 1 to 9 do
    for j := 1 to 9 do
      table[i][j] := i * j;
  for i := 1 to 9 do
  begin
    for j := 1 to 9 do
      write(table[i, j]:3);
    writeln;
  end;
end.
