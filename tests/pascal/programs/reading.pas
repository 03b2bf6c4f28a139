program Reading;
var
  n, i, x, total: integer;
begin
  readln(n);
  total := 0;
  for i := 1 to n do
  begin
    read(x);
    total := total + x;
  end;
  readln;
  readln(x);
  writeln('total ', total, ', then ', x);
end.
