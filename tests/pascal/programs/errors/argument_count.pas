program argument_count;
function max(a, b: integer): integer;
begin
  if a > b then max := a else max := b;
end;
begin
  writeln(max(1, 2));
  writeln(max(3));
end.
