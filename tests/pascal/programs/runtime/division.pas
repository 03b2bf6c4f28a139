program Division;
var
  a, b: integer;
begin
  a := 10;
  for b := 3 downto -1 do
    writeln(a div b);
end.
