program Calculator;
{ Each line: a number, an operation sign, a number }
var
  a, b: real;
  op: char;
begin
  while not eof do
  begin
    read(a);
    repeat
      read(op);
    until op <> ' ';
    readln(b);
    case op of
      '+': writeln(a:0:2, ' + ', b:0:2, ' = ', a + b:0:2);
      '-': writeln(a:0:2, ' - ', b:0:2, ' = ', a - b:0:2);
      '*': writeln(a:0:2, ' * ', b:0:2, ' = ', a * b:0:2);
      '/': if b = 0 then
             writeln('division by zero')
           else
             writeln(a:0:2, ' / ', b:0:2, ' = ', a / b:0:4);
    else
      writeln('unknown operation ', op);
    end;
  end;
end.
