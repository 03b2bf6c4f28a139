program Journal;
{ A class register of records with Russian names }
type
  TPupil = record
    name: string[20];
    mark: integer;
  end;
var
  pupils: array[1..4] of TPupil;
  i, best: integer;
  sum: real;
begin
  for i := 1 to 4 do
    readln(pupils[i].name);
  for i := 1 to 4 do
    read(pupils[i].mark);
  best := 1;
  sum := 0;
  for i := 1 to 4 do
  begin
    with pupils[i] do
      writeln(name:12, mark:3);
    sum := sum + pupils[i].mark;
    if pupils[i].mark > pupils[best].mark then
      best := i;
  end;
  writeln('Лучший: ', pupils[best].name);
  writeln('Средний балл: ', sum / 4:0:2);
end.
