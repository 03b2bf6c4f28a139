program ByteRange;
var
  b: byte;
  i: integer;
begin
  b := 250;
  for i := 1 to 10 do
  begin
    b := b + 1;
    write(b, ' ');
  end;
end.
