program LetterSets;
var
  s: string;
  i: integer;
  c: char;
  seen, vowels, both: set of char;
begin
  readln(s);
  vowels := ['a', 'e', 'i', 'o', 'u', 'y'];
  seen := [];
  for i := 1 to length(s) do
    if s[i] in ['a'..'z', 'A'..'Z'] then
      include(seen, lowercase(s[i]));
  write('Letters used: ');
  for c := 'a' to 'z' do
    if c in seen then
      write(c);
  writeln;
  both := seen * vowels;
  write('Vowels used: ');
  for c := 'a' to 'z' do
    if c in both then
      write(c);
  writeln;
  write('Letters never used: ');
  for c := 'a' to 'z' do
    if not (c in seen) then
      write(c);
  writeln;
  seen := seen - vowels;
  exclude(seen, 't');
  if 'h' in seen then
    writeln('h is a consonant that was used');
end.
