program BubbleSortFlag;
const n = 10;
var
  a: array[1..n] of integer;
  i, j, k, t: integer;
  swapped: boolean;
begin
  randomize;
  for i := 1 to n do
    a[i] := random(100);
  for i := 1 to n do
    write(a[i]:4);
  writeln;
  k := n - 1;
  repeat
    swapped := false;
    for j := 1 to k do
      if a[j] > a[j + 1] then
      begin
        t := a[j];
        a[j] := a[j + 1];
        a[j + 1] := t;
        swapped := true;
      end;
    k := k - 1;
  until not swapped;
  for i := 1 to n do
    write(a[i]:4);
  writeln;
end.
