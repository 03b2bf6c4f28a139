program Flags;
var
  found: boolean;
  i: integer;
begin
  found := false;
  writeln(found);
  for i := 1 to 2 do
    found := i = 2;
  writeln(found)
end.
