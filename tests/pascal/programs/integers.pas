program Integers;
{ Free Pascal computes +, -, *, div and mod in 64 bits, { even nested } and
  checks the range only where a value is stored. }
(* Comments of (* either *) kind nest. *)
const
  Big = 5000000000;
  Most = 2147483647;
var
  a, b, c, m: integer;
  s: shortint;
  w: word;
begin
  a := 2000000000; b := 2000000000; c := 1000000000;
  writeln(a + b - c);
  writeln((a + b) div 2);
  m := (a + b) div 4;
  writeln(m);
  a := 100000; b := 100000; c := 100000;
  writeln(a * b div c, ' ', a * b, ' ', a * b mod 7);
  m := -Most - 1;
  writeln(m div -1, ' ', -m, ' ', m mod -1);
  writeln(1 shl 32, ' ', Most shl 8, ' ', Most shr 40, ' ', (-8) shr 1);
  a := 5; b := 40;
  writeln(a shl b, ' ', (a + 0) shl b, ' ', (-a) shl b, ' ', (a and 7) shl b);
  writeln(5 shl b, ' ', Most shl b, ' ', Big shl 1);
  a := -8;
  writeln(a shr 1, ' ', a shl 1, ' ', not a, ' ', (not a) shl b);
  a := 100000;
  writeln(sqr(a), ' ', sqr(100000), ' ', sqr(a + 0), ' ', sqr(Most));
  a := -Most - 1;
  writeln(abs(a), ' ', abs(a + 0), ' ', abs(-Most - 1));
  writeln(Big div 3, ' ', Big mod 7, ' ', -Big, ' ', Big > Most);
  writeln($10, ' ', $FFFFFFFF, ' ', %101, ' ', &17, ' ', $7FFFFFFFFFFFFFFF);
  s := 100; w := 65535;
  writeln(s + s, ' ', w * w, ' ', s * w);
  if a * 2 < a then writeln('smaller') else writeln('not smaller');
  a := 3;
  b := a * Most div Most;
  writeln(b);
end.
