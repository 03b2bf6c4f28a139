program parameter_range;
procedure show(b: byte);
begin
  writeln(b);
end;
var
  k: integer;
begin
  k := 200;
  show(k);
  k := k + 100;
  show(k);
end.
