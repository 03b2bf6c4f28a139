program TypedConstants;
const
  Days: array[1..7] of string = ('Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat', 'Sun');
  Marks: array[1..5] of integer = (5, 3, 1, 4, 2);
  Rate: real = 0.13;
  Title: string = 'Week';
  Count: integer = 0;
var
  i, s: integer;
begin
  writeln(Title);
  for i := 1 to 7 do
    write(Days[i], ' ');
  writeln;
  s := 0;
  for i := 1 to 5 do
    s := s + Marks[i];
  writeln('Sum of marks: ', s);
  writeln('Tax on 1000: ', 1000 * Rate:0:2);
  Count := Count + 1;
  writeln('Count: ', Count);
end.
