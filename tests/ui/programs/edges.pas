program Edges;
var a: array[2147483647..2147483647] of integer;
    b: array[-2147483648..-2147483647] of integer;
begin
  a[maxint] := 7;
  b[-2147483647] := a[2147483647] - 1;
end.
