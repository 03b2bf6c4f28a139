program Widths;
var
  b: boolean;
  x: integer;
begin
  x := -42;
  b := x < 0;
  writeln(x:6, '|', x:2, '|', 'ab':4, '|', b:7, '|', not b, '|');
  write('no newline', ' ', 7);
  writeln;
  writeln;
  writeln(true and false, ' ', true or false, ' ', odd(x), ' ', abs(x), ' ', sqr(x));
  writeln('It''s', ' ', 0:1, maxint);
end.
