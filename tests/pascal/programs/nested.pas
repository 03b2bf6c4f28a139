program Nested;
uses crt;
var
  i, j: integer;
  t: array[1..5] of integer;
begin
  for i := 1 to 5 do
  begin
    for j := 1 to 5 do
      write(i * j:4);
    writeln;
  end;
  for i := 1 to 5 do
    t[i] := 0;
  for i := 1 to 5 do
    for j := i to 5 do
      inc(t[j], i);
  for i := 1 to 5 do
    write(t[i], ' ');
  writeln;
end.
