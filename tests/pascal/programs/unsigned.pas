program Unsigned;
{ byte and word: two unsigned operands add and multiply as a qword; not keeps their size;
  and, or, xor of a signed and an unsigned one are computed in 64 bits. }
var
  a, b: integer;
  s: shortint;
  w: word;
  y: byte;
begin
  a := -8; b := -3; s := -8; w := 65535; y := 200;
  writeln(not y, ' ', not w, ' ', not s, ' ', not y + 1, ' ', not (y + 0));
  writeln(y * y, ' ', w * w, ' ', not (y * y), ' ', (y * y) - y * 10, ' ', (y * y) div b);
  writeln(w shl 21, ' ', y shl 33, ' ', (y and 200) shl 33, ' ', (y or 5) shl 33);
  writeln((a or w) shr 33, ' ', (a or 1) shr 33, ' ', (s or y) shr 33, ' ', (y or w) shl 33);
  writeln(sqr(w), ' ', sqr(y), ' ', abs(s), ' ', not (y and w), ' ', not (y or 300));
  writeln(y - y - 1, ' ', a - y, ' ', y - 300, ' ', (y * y) and b);
  w := y * y + 1;
  writeln(w);
end.
