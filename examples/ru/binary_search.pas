program BinarySearch;
const n = 10;
var
  a: array[1..n] of integer;
  i, x, lo, hi, mid: integer;
  found: boolean;
begin
  randomize;
  a[1] := random(5);
  for i := 2 to n do
    a[i] := a[i - 1] + random(5) + 1;
  for i := 1 to n do
    write(a[i]:4);
  writeln;
  x := random(a[n] + 2);
  writeln('ищем ', x);
  lo := 1;
  hi := n;
  found := false;
  while (lo <= hi) and not found do
  begin
    mid := (lo + hi) div 2;
    if a[mid] = x then
      found := true
    else if a[mid] < x then
      lo := mid + 1
    else
      hi := mid - 1;
  end;
  if found then
    writeln(x, ' найдено в ячейке ', mid)
  else
    writeln(x, ' не найдено');
end.
