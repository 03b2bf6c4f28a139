program Countdown;
var
  i, s: integer;
begin
  s := 0;
  for i := 10 downto 1 do
  begin
    s := s + i;
    write(i, ' ');
  end;
  writeln;
  for i := 1 downto 5 do
    writeln('never');
  for i := 3 to 3 do
    writeln('once ', i);
  writeln(s);
end.
