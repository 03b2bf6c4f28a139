program TypeMismatch;
var
  x: integer;
  ok: boolean;
begin
  x := 3;
  ok := x;
  writeln(ok);
end.
