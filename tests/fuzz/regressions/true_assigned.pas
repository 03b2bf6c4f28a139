begin true := false end.
