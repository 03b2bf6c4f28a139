program QwordRange;
var
  i: byte;
  s: integer;
begin
  s := 10;
  for i := 1 to 5 do
  begin
    s := s + i * i - 20;
    writeln(s);
  end;
end.
