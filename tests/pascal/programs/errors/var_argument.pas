program var_argument;
procedure swap(var x, y: integer);
var
  t: integer;
begin
  t := x; x := y; y := t;
end;
var
  a: integer;
begin
  a := 1;
  swap(a, 2);
end.
