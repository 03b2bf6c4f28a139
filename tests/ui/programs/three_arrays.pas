program ThreeArrays;
const n = 20;
var
  a, b, c: array[1..n] of integer;
  i, j, k, t, s, count, largest: integer;
  done: boolean;
begin
  randomize;
  s := 0;
  count := 0;
  largest := 0;
  done := false;
  for i := 1 to n do
  begin
    a[i] := random(1000);
    b[i] := random(100);
    c[i] := a[i] + b[i];
  end;
  for i := 1 to n do
    write(c[i]:5);
  writeln;
  for j := 1 to n - 1 do
    for k := 1 to n - j do
      if c[k] > c[k + 1] then
      begin
        t := c[k];
        c[k] := c[k + 1];
        c[k + 1] := t;
      end;
  for i := 1 to n do
    s := s + c[i];
  done := true;
  writeln(s);
end.
