program TwentyFive;
var m: array[1..25] of integer;
    i, count, largest, position: integer;
    sorted, found: boolean;
begin
  randomize;
  count := 0;
  sorted := true;
  found := false;
  largest := 0;
  position := 0;
  for i := 1 to 25 do
    m[i] := random(100);
  for i := 1 to 24 do
    if m[i] > m[i + 1] then
      sorted := false;
  for i := 1 to 25 do
    if m[i] > largest then
    begin
      largest := m[i];
      position := i;
      found := true;
    end;
  writeln(largest, ' ', position);
end.
