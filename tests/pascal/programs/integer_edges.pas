program edge;
{ Arrays whose bounds are the ends of integer's range. }
var a: array[2147483647..2147483647] of integer;
    b: array[-2147483648..-2147483646] of integer;
    i: integer;
begin
  a[maxint] := 7;
  for i := -2147483648 to -2147483646 do
    b[i] := i div 1000000;
  inc(a[2147483647], b[-2147483647]);
  writeln(a[maxint]);
  for i := -2147483648 to -2147483646 do
    write(b[i], ' ');
  writeln
end.
