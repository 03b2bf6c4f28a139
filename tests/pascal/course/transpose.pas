program Transpose;
const
  N = 4;
type
  TMatrix = array[1..N] of array[1..N] of integer;
var
  a: TMatrix;
  i, j, t: integer;

procedure print(const m: TMatrix);
var
  i, j: integer;
begin
  for i := 1 to N do
  begin
    for j := 1 to N do
      write(m[i][j]:4);
    writeln;
  end;
  writeln;
end;

begin
  for i := 1 to N do
    for j := 1 to N do
      a[i, j] := (i - 1) * N + j;
  print(a);
  for i := 1 to N do
    for j := i + 1 to N do
    begin
      t := a[i, j];
      a[i, j] := a[j, i];
      a[j, i] := t;
    end;
  print(a);
end.
