var a: array[2147483647..2147483647] of integer;
begin
  a[2147483647] := 1;
  writeln(a[maxint])
end.
