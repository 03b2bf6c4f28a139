program CountLetters;
var
  s: string;
  i, letters, digits, spaces: integer;
  c: char;
begin
  readln(s);
  letters := 0;
  digits := 0;
  spaces := 0;
  for i := 1 to length(s) do
  begin
    c := s[i];
    if (c >= 'a') and (c <= 'z') or (c >= 'A') and (c <= 'Z') then
      letters := letters + 1
    else if (c >= '0') and (c <= '9') then
      digits := digits + 1
    else if c = ' ' then
      spaces := spaces + 1;
  end;
  writeln('Length: ', length(s));
  writeln('Letters: ', letters, ', digits: ', digits, ', spaces: ', spaces);
  writeln('Upper case: ', upcase(s));
end.
