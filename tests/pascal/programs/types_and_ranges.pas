program types_and_ranges;
type
  TMark = 1..5;
  TIndex = 0..9;
  TRow = array[TIndex] of TMark;
  TCount = array[TMark] of integer;
  TWide = int64;
var
  marks: TRow;
  counts: TCount;
  seen: array[boolean] of integer;
  i: TIndex;
  m: TMark;
  w: TWide;
  c: cardinal;
  s: smallint;
  k: integer;
begin
  for i := 0 to 9 do
    marks[i] := (i * 3) mod 5 + 1;
  for m := 1 to 5 do
    counts[m] := 0;
  for i := low(marks) to high(marks) do
  begin
    inc(counts[marks[i]]);
    inc(seen[marks[i] >= 4]);
  end;
  for m := low(TMark) to high(TMark) do
    writeln(m, ': ', counts[m]);
  writeln(seen[true], ' ', seen[false]);
  w := 3000000000;
  w := w * 3;
  writeln(w);
  c := 4000000000;
  writeln(c, ' ', c div 3);
  s := -32768;
  writeln(s, ' ', pred(s + 1), ' ', succ(7), ' ', ord(true), ' ', ord(5 > 6));
  k := high(TIndex) - low(TMark);
  writeln(k, ' ', high(integer), ' ', low(shortint), ' ', high(int64));
end.
