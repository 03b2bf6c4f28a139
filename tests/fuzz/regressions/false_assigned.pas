begin
  false := true
end.
