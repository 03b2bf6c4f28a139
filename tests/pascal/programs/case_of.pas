program case_of;
var
  mark, day, k: integer;
  ok: boolean;
begin
  for mark := 0 to 6 do
    case mark of
      5: writeln(mark, ' excellent');
      4: writeln(mark, ' good');
      3: writeln(mark, ' fair');
      1, 2: writeln(mark, ' poor');
    else
      writeln(mark, ' no such mark');
      writeln('  (marks go from 1 to 5)');
    end;
  for day := 1 to 8 do
  begin
    case day of
      1..5: write('work ');
      6, 7: write('rest ');
    end;
  end;
  writeln;
  k := 0;
  for day := -3 to 3 do
  begin
    ok := day > 0;
    case ok of
      true: inc(k, day);
      false: dec(k);
    end;
    case day * day of
      0: write('zero ');
      1..4: write('small ');
      9: begin write('nine '); k := k + 100 end;
    end;
  end;
  writeln;
  writeln(k);
end.
