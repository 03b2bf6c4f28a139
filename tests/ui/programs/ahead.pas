{ About 1,500 statements pass before the one store into the array's 1,000 cells. }
program Ahead;
var
  m: array[1..1000] of integer;
  i, s: integer;
begin
  for i := 1 to 750 do
    s := i;
  m[1] := s
end.
