program subrange_store;
type
  TMark = 1..5;
var
  m: TMark;
  k: integer;
begin
  for k := 1 to 5 do
  begin
    m := k;
    write(m, ' ');
  end;
  writeln;
  k := k + 1;
  m := k;
  writeln(m);
end.
