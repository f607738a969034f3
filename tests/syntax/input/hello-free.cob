*> A free-format program: no sequence numbers, code may start in column 1.
*> GnuCOBOL: cobc -x -free hello-free.cob
*> TODO: read the names from a file
identification division.
program-id. hello-free.

environment division.
configuration section.
repository.
    function all intrinsic.

data division.
working-storage section.
01 ws-name        pic x(20) value "world".
01 ws-count       pic 9(3)  value zero.
01 ws-total       pic s9(5)v99 comp-3 value 0.
01 ws-line        pic x(60).
01 ws-pointer     pic 99 value 1.
01 ws-flags.
   05 ws-done     pic x value 'N'.
      88 is-done  value 'Y'.
01 ws-table.
   05 ws-entry    occurs 3 times indexed by ws-idx.
      10 ws-word  pic x(10).

procedure division.
main-procedure.
    perform varying ws-count from 1 by 1 until ws-count > 3
        display "Hello, " trim(ws-name) "! (" ws-count ")"
    end-perform
    move 'Y' to ws-done
    if is-done
        display "done"              *> an inline comment
    end-if
    >>IF DEBUG DEFINED
    display "debugging is on"
    >>END-IF
    perform build-line
    evaluate true
        when ws-total > 100
            display "big: " ws-total
        when other
            display "small"
    end-evaluate
    stop run.

build-line.
    string "Total of " delimited by size
           ws-count   delimited by size
           " items"   delimited by size
        into ws-line with pointer ws-pointer
    end-string
    compute ws-total = ws-count * 1.5 + function random
    display ws-line.
