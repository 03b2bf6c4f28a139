var x: integer;
begin
  read(maxint);
  writeln(maxint)
end.
