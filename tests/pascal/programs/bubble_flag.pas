program BubbleFlag;
const N = 7;
var
  a: array[1..N] of integer;
  i, t, passes: integer;
  swapped: boolean;
begin
  for i := 1 to N do
    read(a[i]);
  passes := 0;
  repeat
    swapped := false;
    for i := 1 to N - 1 do
      if a[i] > a[i + 1] then
      begin
        t := a[i]; a[i] := a[i + 1]; a[i + 1] := t;
        swapped := true;
      end;
    passes := passes + 1;
  until not swapped;
  for i := 1 to N do
    write(a[i], ' ');
  writeln;
  writeln('passes: ', passes, ' sorted: ', not swapped);
end.
