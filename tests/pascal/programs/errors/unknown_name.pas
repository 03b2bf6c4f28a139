program UnknownName;
var
  sum, i: integer;
begin
  sum := 0;
  for i := 1 to 10 do
    summ := sum + i;
  writeln(sum);
end.
