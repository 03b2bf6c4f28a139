program Circle;
const
  P = 3.14;
var
  r, s, l: real;
begin
  write('Radius: ');
  readln(r);
  s := P * r * r;
  l := 2 * P * r;
  writeln('Area = ', s:0:2);
  writeln('Length = ', l:0:2);
end.
