program Overflow;
var
  x, i: integer;
begin
  x := 1;
  for i := 1 to 40 do
  begin
    x := x * 2;
    writeln(x);
  end;
end.
