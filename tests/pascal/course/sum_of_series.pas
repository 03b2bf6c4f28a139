program SumOfSeries;
uses crt;
{ The sum 1 + 1/2 + ... + 1/n, as most textbooks begin: clear the screen first }
var
  n, i: integer;
  s: real;
begin
  clrscr;
  write('n = ');
  readln(n);
  s := 0;
  for i := 1 to n do
  begin
    s := s + 1 / i;
    writeln(i:3, s:12:6);
  end;
  writeln('Sum: ', s);
end.
