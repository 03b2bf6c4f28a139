program Hanoi;
var
  moves: integer;

procedure move(n: integer; from, onto, via: char);
begin
  if n > 0 then
  begin
    move(n - 1, from, via, onto);
    moves := moves + 1;
    writeln('Disk ', n, ': ', from, ' -> ', onto);
    move(n - 1, via, onto, from);
  end;
end;

begin
  moves := 0;
  move(3, 'A', 'C', 'B');
  writeln('Moves: ', moves);
end.
