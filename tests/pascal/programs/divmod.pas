program DivMod;
var
  a, b: integer;
begin
  for a := -7 to 7 do
    if a mod 3 = 0 then
      writeln(a:3, a div 2:4, a mod 2:4, -a div 4:4, a mod -4:4);
  a := -7;
  b := 2;
  writeln(a div b, ' ', a mod b, ' ', 7 div -2, ' ', 7 mod -2, ' ', -7 mod -2);
  writeln(2147483647 div 10, ' ', -2147483647 - 1, ' ', 1000 * 1000 * 2);
end.
