program Caesar;
var
  s, e, d: string;
  k, i: integer;

function shift(c: char; k: integer): char;
begin
  if (c >= 'A') and (c <= 'Z') then
    shift := chr((ord(c) - ord('A') + k + 26) mod 26 + ord('A'))
  else if (c >= 'a') and (c <= 'z') then
    shift := chr((ord(c) - ord('a') + k + 26) mod 26 + ord('a'))
  else
    shift := c;
end;

begin
  readln(k);
  readln(s);
  e := '';
  for i := 1 to length(s) do
    e := e + shift(s[i], k);
  d := '';
  for i := 1 to length(e) do
    d := d + shift(e[i], -k);
  writeln(e);
  writeln(d);
end.
