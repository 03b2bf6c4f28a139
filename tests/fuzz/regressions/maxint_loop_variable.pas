begin
  for maxint := 1 to 3 do
    writeln(maxint)
end.
