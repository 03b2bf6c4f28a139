program ClassRegister;
type
  TPupil = record
    name: string;
    age: integer;
    marks: array[1..3] of integer;
    average: real;
  end;
var
  pupils: array[1..5] of TPupil;
  n, i, j, best: integer;
  tmp: TPupil;
begin
  readln(n);
  for i := 1 to n do
    with pupils[i] do
    begin
      readln(name);
      readln(age, marks[1], marks[2], marks[3]);
      average := (marks[1] + marks[2] + marks[3]) / 3;
    end;
  for i := 1 to n - 1 do
    for j := i + 1 to n do
      if pupils[j].average > pupils[i].average then
      begin
        tmp := pupils[i];
        pupils[i] := pupils[j];
        pupils[j] := tmp;
      end;
  best := 1;
  for i := 1 to n do
    writeln(i, '. ', pupils[i].name:8, pupils[i].age:4, pupils[i].average:6:2);
  writeln('Best: ', pupils[best].name);
end.
