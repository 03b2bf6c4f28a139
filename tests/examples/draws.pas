unit draws;

{ The examples' random numbers for Free Pascal: randomize does nothing and random(l) gives the
  numbers on standard input in turn, each mod l, as the test's scripted draw gives them to ours. }

interface

procedure randomize;
function random(l: longint): longint;

implementation

var
  values: array[0..9999] of longint;
  count: longint = 0;
  next: longint = 0;

procedure randomize;
begin
end;

function random(l: longint): longint;
begin
  if next < count then
    random := values[next] mod l
  else
    random := 0;
  inc(next);
end;

initialization
  while not seekeof(input) and (count <= high(values)) do
  begin
    read(values[count]);
    inc(count);
  end;
end.
