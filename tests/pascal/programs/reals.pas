program reals;
{ Reals as write writes them, mixed with integers, through functions and parameters. }
const
  g = 9.81;
  third = 1 / 3;
  marks: array[1..5] of real = (4.5, 3, 5, 2.25, 4);
type
  TRow = array[1..5] of real;
var
  x, y, sum: real;
  i, n: integer;
  row: TRow;

function average(const r: TRow; count: integer): real;
var
  i: integer;
  s: real;
begin
  s := 0;
  for i := 1 to count do
    s := s + r[i];
  average := s / count;
end;

procedure scale(var r: TRow; by: real);
var
  i: integer;
begin
  for i := 1 to 5 do
    r[i] := r[i] * by;
end;

begin
  x := 7;
  y := x / 2;
  writeln(x, ' ', y:0:3, ' ', y:10:2, ' ', -y:12);
  writeln(g:0:2, ' ', third, ' ', third:0:5, ' ', g * 2:8:3);
  n := 3;
  writeln(n / 4:0:2, ' ', n * 1.5:0:1, ' ', (n + 0.5) * 2:6:2);
  sum := 0;
  for i := 1 to 5 do
    sum := sum + marks[i];
  writeln('sum ', sum:0:2, ' average ', average(marks, 5):0:3);
  for i := 1 to 5 do
    row[i] := marks[i];
  scale(row, 2);
  for i := 1 to 5 do
    write(row[i]:7:2);
  writeln;
  writeln(round(2.5), ' ', round(3.5), ' ', round(-0.5), ' ', trunc(-7.9), ' ', round(y));
  writeln(sqrt(16):0:1, ' ', sqr(1.5):0:2, ' ', abs(-y):0:1, ' ', frac(y):0:2, ' ', int(-y):0:1);
  writeln(exp(0):0:3, ' ', ln(exp(2)):0:3, ' ', sin(0):0:3, ' ', cos(0):0:3, ' ', arctan(1) * 4:0:5);
  writeln(pi:0:6, ' ', x > y, ' ', x = 7, ' ', 3 < y, ' ', y <> 3.5);
  x := 1e10;
  writeln(x * x, ' ', 1 / x);
end.
