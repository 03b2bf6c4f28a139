program MaxIndex;
var
  m: array[1..8] of integer;
  i, max, imax: integer;
begin
  for i := 1 to 8 do
    readln(m[i]);
  max := m[1];
  imax := 1;
  for i := 2 to 8 do
    if m[i] > max then
    begin
      max := m[i];
      imax := i;
    end;
  writeln('max = ', max, ' at ', imax);
end.
