program duplicate_case;
var
  x: integer;
begin
  x := 3;
  case x of
    1..5: writeln('small');
    3: writeln('three');
  end;
end.
