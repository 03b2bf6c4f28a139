program Diagonal;
const
  N = 5;
var
  a: array[1..N, 1..N] of integer;
  i, j, main, side: integer;
begin
  for i := 1 to N do
    for j := 1 to N do
      a[i, j] := (i * 7 + j * 3) mod 10;
  main := 0;
  side := 0;
  for i := 1 to N do
  begin
    for j := 1 to N do
      write(a[i, j]:3);
    writeln;
    main := main + a[i, i];
    side := side + a[i, N - i + 1];
  end;
  writeln('Main diagonal: ', main);
  writeln('Side diagonal: ', side);
  for i := 1 to N do
    for j := 1 to N do
      if i > j then
        a[i, j] := 0;
  for i := 1 to N do
  begin
    for j := 1 to N do
      write(a[i, j]:3);
    writeln;
  end;
end.
