program Crowded;
{ More cells and variables than the window builds boxes for. }
var
  a1: array[1..1000] of integer;
  a2: array[1..1000] of integer;
  a3: array[1..1000] of integer;
  a4: array[1..1000] of integer;
  a5: array[1..1000] of integer;
  a6: array[1..1000] of integer;
  a7: array[1..1000] of integer;
  a8: array[1..1000] of integer;
  a9: array[1..1000] of integer;
  a10: array[1..1000] of integer;
  a11: array[1..1000] of integer;
  a12: array[1..1000] of integer;
  s1, s2, s3, s4, s5, s6, s7, s8, s9, s10: integer;
  s11, s12, s13, s14, s15, s16, s17, s18, s19, s20: integer;
  s21, s22, s23, s24, s25, s26, s27, s28, s29, s30: integer;
  s31, s32, s33, s34, s35, s36, s37, s38, s39, s40: integer;
  s41, s42, s43, s44, s45, s46, s47, s48, s49, s50: integer;
begin
  a1[1000] := 7;
  s50 := 3;
end.
