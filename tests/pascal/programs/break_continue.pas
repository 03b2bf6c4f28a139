program BreakContinue;
var
  i, j: integer;
begin
  for i := 1 to 20 do
  begin
    if i mod 3 = 0 then
      continue;
    if i > 14 then
      break;
    write(i, ' ');
  end;
  writeln;
  j := 0;
  while true do
  begin
    j := j + 1;
    if j < 5 then
      continue;
    break;
  end;
  writeln(j);
  repeat
    dec(j, 2);
    if j = 1 then break;
  until j < -10;
  writeln(j);
end.
