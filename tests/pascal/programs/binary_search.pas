program BinarySearch;
const N = 10;
var
  a: array[1..N] of integer;
  i, lo, hi, mid, x, t: integer;
begin
  for i := 1 to N do
    a[i] := i * 3 - 2;
  for t := 0 to 4 do
  begin
    x := t * 7;
    lo := 1;
    hi := N;
    while lo <= hi do
    begin
      mid := (lo + hi) div 2;
      if a[mid] = x then
        break
      else if a[mid] < x then
        lo := mid + 1
      else
        hi := mid - 1;
    end;
    if lo <= hi then
      writeln(x, ' found at ', mid)
    else
      writeln(x, ' not found');
  end;
end.
