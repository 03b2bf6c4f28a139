begin
  inc(maxint);
  writeln(maxint)
end.
