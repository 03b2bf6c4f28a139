program StringRoutines;
var
  s, t: string;
  p, code, n: integer;
begin
  s := 'Hello, world';
  writeln(length(s));
  writeln(copy(s, 1, 5));
  writeln(copy(s, 8, 100));
  p := pos('world', s);
  writeln(p);
  delete(s, 6, 1);
  writeln(s);
  insert(' dear', s, 6);
  writeln(s);
  t := concat(s, '!', '!');
  writeln(t);
  writeln(lowercase(t));
  str(2026, t);
  writeln(t, length(t):3);
  val('123', n, code);
  writeln(n + 1, ' ', code);
  val('12x', n, code);
  writeln(code);
  writeln(ord('A'), ' ', chr(97), ' ', succ('a'), pred('z'));
  writeln('[', 'ab':5, ']', '[', 'x':1, ']');
end.
