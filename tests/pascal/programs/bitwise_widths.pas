program bitwise_widths;
{ and, or, xor of mixed widths, shifted past 32 bits: and of a signed operand and a byte or word
  is a longint, or and xor are int64. }
var i: integer; y: byte; v: word; c: cardinal; s: shortint; l: int64;
begin
  i := 68; y := 196; v := 65000; c := 4000000000; s := -5; l := 3;
  writeln((i and y) shl 40);
  writeln((i or v) shl 40);
  writeln((y and v) shl 40);
  writeln((s and y) shl 40);
  writeln((s or v) shl 40);
  writeln((i and c) shl 40);
  writeln((i xor c));
  writeln((s and c));
  writeln((y xor c) shl 40);
  writeln((i and l) shl 40);
  writeln((s xor y));
  writeln((-1 and y) shl 33);
  writeln((i and v) shl 40);
  writeln((s and v) shl 40);
  writeln((i and y) shl 40);
  writeln((i or y) shl 40);
  writeln((i xor y) shl 40);
  writeln((v and i) shl 40);
  writeln((y and i) shl 40);
  writeln((i and c) shl 40);
  writeln((y and 5) shl 40);
  writeln((y or 5) shl 40);
  writeln((i and 5) shl 40);
end.
