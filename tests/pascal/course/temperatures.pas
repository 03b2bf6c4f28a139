program Temperatures;
{ The warmest and the coldest day of a week, and how many days were warmer than the mean }
var
  t: array[1..7] of real;
  i, iMax, iMin, warm: integer;
  mean: real;
begin
  for i := 1 to 7 do
    readln(t[i]);
  iMax := 1;
  iMin := 1;
  mean := 0;
  for i := 1 to 7 do
  begin
    if t[i] > t[iMax] then iMax := i;
    if t[i] < t[iMin] then iMin := i;
    mean := mean + t[i];
  end;
  mean := mean / 7;
  warm := 0;
  for i := 1 to 7 do
    if t[i] > mean then warm := warm + 1;
  writeln('Warmest: day ', iMax, ', ', t[iMax]:5:1);
  writeln('Coldest: day ', iMin, ', ', t[iMin]:5:1);
  writeln('Mean: ', mean:6:2, ', days above it: ', warm);
  writeln(mean);
end.
