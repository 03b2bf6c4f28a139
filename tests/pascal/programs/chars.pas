program chars;
{ Chars: counting letters in a char-indexed table, case over chars, loops over chars. }
const
  vowels: array[1..5] of char = ('a', 'e', 'i', 'o', 'u');
var
  counts: array['a'..'z'] of integer;
  c, first: char;
  i, n, k: integer;
  isVowel: array[char] of boolean;
begin
  for c := 'a' to 'z' do
    counts[c] := 0;
  for c := low(isVowel) to high(isVowel) do
    isVowel[c] := false;
  for i := 1 to 5 do
    isVowel[vowels[i]] := true;
  n := 0;
  read(first);
  c := first;
  while c <> '.' do
  begin
    if (c >= 'A') and (c <= 'Z') then
      c := chr(ord(c) - ord('A') + ord('a'));
    if (c >= 'a') and (c <= 'z') then
    begin
      inc(counts[c]);
      inc(n);
    end;
    read(c);
  end;
  writeln('letters: ', n, ', first: ', first, ' (', ord(first), ')');
  for c := 'a' to 'z' do
    if counts[c] > 0 then
    begin
      write(c, upcase(c), counts[c]:2);
      if isVowel[c] then
        write(' vowel');
      writeln;
    end;
  k := 0;
  for c := 'z' downto 'v' do
    case c of
      'a'..'m': inc(k);
      'w', 'y': inc(k, 10);
    else
      inc(k, 100);
    end;
  writeln(k, ' ', succ('a'), pred('z'), ' ', 'x':4, chr(33):2);
end.
