------------------------------ MODULE Queue ------------------------------
(* A bounded FIFO queue shared by producers and consumers. *)
EXTENDS Naturals, Sequences, FiniteSets, TLC

CONSTANTS Producers, Consumers, Capacity
VARIABLES queue, delivered

ASSUME Capacity \in Nat /\ Capacity > 0

vars == <<queue, delivered>>

\* The type invariant. TODO: add a liveness check
TypeOK ==
    /\ queue \in Seq(Nat)
    /\ Len(queue) <= Capacity
    /\ delivered \subseteq Nat

Init ==
    /\ queue = << >>
    /\ delivered = {}

Put(p, v) ==
    /\ Len(queue) < Capacity
    /\ queue' = Append(queue, v)
    /\ UNCHANGED delivered

Take(c) ==
    /\ queue /= << >>
    /\ delivered' = delivered \cup {Head(queue)}
    /\ queue' = Tail(queue)

Next ==
    \/ \E p \in Producers, v \in 0..9 : Put(p, v)
    \/ \E c \in Consumers : Take(c)

Spec == Init /\ [][Next]_vars /\ WF_vars(\E c \in Consumers : Take(c))

Size == IF queue = << >> THEN 0 ELSE Len(queue)

Kind(v) == CASE v = 0 -> "zero"
             [] v > 5 -> "big"
             [] OTHER -> "small"

Limits == [p \in Producers |-> Capacity \div 2]
Bump(f) == [f EXCEPT ![1] = @ + 1]
Total == LET S == {1, 2, 3} IN Cardinality(S)
Masks == <<\b1010, \o17, \hFF, 3.25>>
Label == "queue \"main\""

THEOREM Safety == Spec => []TypeOK
<1>1. Init => TypeOK
  BY DEF Init, TypeOK
<1>2. QED
  OBVIOUS

(* --algorithm transfer
variables balance = 10, amount \in 1..5;
begin
  Check:
    if amount <= balance then
      balance := balance - amount;
    end if;
  Done:
    skip;
end algorithm; *)
=============================================================================
