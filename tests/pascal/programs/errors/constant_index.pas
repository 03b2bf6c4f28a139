program ConstantIndex;
var
  a: array[1..5] of integer;
begin
  a[1] := 1;
  a[6] := 2;
end.
