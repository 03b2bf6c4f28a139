program RussianVowels;
{ Counting the vowels of a Russian line }
const
  Vowels = 'аеёиоуыэюяАЕЁИОУЫЭЮЯ';
var
  s: string;
  i, count: integer;
begin
  readln(s);
  count := 0;
  for i := 1 to length(s) do
    if pos(s[i], Vowels) > 0 then
      count := count + 1;
  writeln('Строка: ', s);
  writeln('Букв и знаков: ', length(s));
  writeln('Гласных: ', count);
end.
