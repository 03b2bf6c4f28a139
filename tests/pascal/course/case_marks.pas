program CaseMarks;
var
  mark, month: integer;
  c: char;
begin
  for mark := 1 to 6 do
    case mark of
      5: writeln(mark, ' excellent');
      4: writeln(mark, ' good');
      3: writeln(mark, ' satisfactory');
      1, 2: writeln(mark, ' poor');
    else
      writeln(mark, ' no such mark');
    end;
  for month := 1 to 12 do
  begin
    write(month:2, ': ');
    case month of
      12, 1, 2: writeln('winter');
      3..5: writeln('spring');
      6..8: writeln('summer');
      9..11: writeln('autumn');
    end;
  end;
  c := '7';
  case c of
    '0'..'9': writeln(c, ' is a digit');
    'a'..'z', 'A'..'Z': writeln(c, ' is a letter');
  else
    writeln(c, ' is something else');
  end;
end.
