program Words;
{ Counting the words of a line and finding the longest }
var
  s, w, longest: string;
  i, count: integer;
begin
  readln(s);
  s := s + ' ';
  count := 0;
  w := '';
  longest := '';
  for i := 1 to length(s) do
    if s[i] <> ' ' then
      w := w + s[i]
    else if w <> '' then
    begin
      count := count + 1;
      writeln(count, ': ', w);
      if length(w) > length(longest) then
        longest := w;
      w := '';
    end;
  writeln('Words: ', count);
  writeln('Longest: ', longest, ' (', length(longest), ')');
end.
