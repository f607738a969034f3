IMPLEMENTATION MODULE Stack;
(* A bounded stack of cardinals.
   TODO: grow the storage (* nested comment *) instead of failing. *)

<* ASSIGN (Overflow, TRUE) *>

FROM SYSTEM IMPORT ADR, TSIZE;
FROM Storage IMPORT ALLOCATE, DEALLOCATE;
IMPORT InOut;

CONST
  Capacity = 100;
  Mask     = 0FFH;
  Perms    = 755B;
  Bell     = 7C;
  Ratio    = 1.5E-3;
  Name     = "stack";
  Quote    = 'say "hi"';

TYPE
  Index = [0 .. Capacity];
  Stack = POINTER TO StackRec;
  StackRec = RECORD
    top   : Index;
    items : ARRAY [1 .. Capacity] OF CARDINAL;
  END;
  Flags = SET OF [0 .. 7];

VAR
  created : CARDINAL;
  ok      : BOOLEAN;

PROCEDURE New (VAR s : Stack);
BEGIN
  NEW(s);
  s^.top := 0;
  INC(created)
END New;

PROCEDURE Push (s : Stack; x : CARDINAL) : BOOLEAN;
BEGIN
  IF s^.top >= Capacity THEN
    RETURN FALSE
  ELSIF x > Mask THEN
    x := x MOD (Mask + 1)
  END;
  INC(s^.top);
  s^.items[s^.top] := x;
  RETURN TRUE
END Push;

PROCEDURE Pop (s : Stack; VAR x : CARDINAL) : BOOLEAN;
BEGIN
  IF s^.top = 0 THEN RETURN FALSE END;
  x := s^.items[s^.top];
  DEC(s^.top);
  RETURN TRUE
END Pop;

PROCEDURE Sum (s : Stack) : CARDINAL;
VAR i, total : CARDINAL;
BEGIN
  total := 0;
  FOR i := 1 TO s^.top DO
    total := total + s^.items[i]
  END;
  WHILE (total > 1000) AND NOT ok DO
    total := total DIV 2
  END;
  REPEAT
    DEC(total)
  UNTIL total < 10;
  CASE total OF
    0 : InOut.WriteString("empty")
  | 1 .. 9 : InOut.WriteString("small")
  ELSE InOut.WriteString(Name)
  END;
  RETURN total
END Sum;

BEGIN
  created := 0;
  ok := ODD(created) OR (HIGH(Name) # 0)
END Stack.
