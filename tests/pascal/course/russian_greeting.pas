program Privet;
var
  s: string;
  i: integer;
begin
  s := 'Привет, мир!';
  writeln(s);
  writeln('Длина строки: ', length(s));
  writeln('Первая буква: ', s[1], ', её код: ', ord(s[1]));
  writeln('А = ', ord('А'), ', я = ', ord('я'), ', ', chr(193));
  write('Наоборот: ');
  for i := length(s) downto 1 do
    write(s[i]);
  writeln;
  writeln(copy(s, 9, 3), ' ', pos('мир', s));
end.
