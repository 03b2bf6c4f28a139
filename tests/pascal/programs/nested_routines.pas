program nested_routines;
{ Nested routines reaching their outer one's variables, forward, and a function as a statement. }
var
  total: integer;

function isEven(n: integer): boolean; forward;

function isOdd(n: integer): boolean;
begin
  if n = 0 then
    isOdd := false
  else
    isOdd := isEven(n - 1);
end;

function isEven(n: integer): boolean;
begin
  if n = 0 then
    isEven := true
  else
    isEven := isOdd(n - 1);
end;

procedure count(limit: integer);
var
  seen: integer;

  procedure add(k: integer);
  begin
    seen := seen + 1;
    total := total + k;
  end;

  function twice(k: integer): integer;
  const
    factor = 2;
  begin
    twice := k * factor;
  end;

var
  k: integer;
begin
  seen := 0;
  for k := 1 to limit do
    if isEven(k) then
      add(twice(k));
  writeln('seen ', seen, ', total ', total);
end;

function bump: integer;
begin
  inc(total);
  bump := total;
end;

begin
  total := 0;
  count(7);
  count(4);
  bump;
  writeln(bump, ' ', isOdd(7), ' ', isEven(7));
end.
