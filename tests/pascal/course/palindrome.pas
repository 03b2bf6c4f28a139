program Palindrome;
var
  s: string;

function isPalindrome(s: string): boolean;
var
  i, n: integer;
begin
  n := length(s);
  isPalindrome := true;
  for i := 1 to n div 2 do
    if s[i] <> s[n - i + 1] then
    begin
      isPalindrome := false;
      exit;
    end;
end;

function reversed(s: string): string;
var
  i: integer;
  r: string;
begin
  r := '';
  for i := length(s) downto 1 do
    r := r + s[i];
  reversed := r;
end;

begin
  while not eof do
  begin
    readln(s);
    write(s, ' -> ', reversed(s), ': ');
    if isPalindrome(s) then
      writeln('palindrome')
    else
      writeln('not a palindrome');
  end;
end.
