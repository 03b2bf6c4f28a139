program Types;
var
  b: byte;
  w: word;
  s: shortint;
  l: longint;
  flags: array[-2..2] of boolean;
  i: integer;
begin
  b := 255;
  w := 65535;
  s := -128;
  l := -2147483647;
  writeln(b, ' ', w, ' ', s, ' ', l);
  for i := -2 to 2 do
    flags[i] := i >= 0;
  for i := -2 to 2 do
    write(flags[i]:6);
  writeln;
  { a comment } (* and another *)
  // and a line comment
  writeln(b + w, ' ', s * 2);
end.
