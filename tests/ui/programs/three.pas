program Three;
var a: array[1..3] of integer;
begin
  a[1] := 4;
  a[2] := a[1] + 1;
  a[3] := 10 div (a[1] - 4);
  writeln(a[2]);
end.
