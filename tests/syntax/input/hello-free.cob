*> A free-format program: no sequence numbers, code may start in column 1.
*> GnuCOBOL: cobc -x -free hello-free.cob
identification division.
program-id. hello-free.

data division.
working-storage section.
01 ws-name        pic x(20) value "world".
01 ws-count       pic 9(3)  value zero.
01 ws-flags.
   05 ws-done     pic x value 'N'.
      88 is-done  value 'Y'.

procedure division.
main-procedure.
    perform varying ws-count from 1 by 1 until ws-count > 3
        display "Hello, " function trim(ws-name) "! (" ws-count ")"
    end-perform
    move 'Y' to ws-done
    if is-done
        display "done"              *> an inline comment
    end-if
    >>IF DEBUG DEFINED
    display "debugging is on"
    >>END-IF
    stop run.
