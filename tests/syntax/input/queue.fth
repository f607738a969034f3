\ A ring-buffer queue of cells, with a small test at the end.
\ TODO: make the capacity a parameter of the queue itself
\G The queue holds up to QSIZE cells.

[UNDEFINED] cells+ [IF] : cells+ ( addr n -- addr' ) cells + ; [THEN]

DECIMAL
16 CONSTANT qsize
$FF CONSTANT qmask
%1010 CONSTANT flags
VARIABLE head   VARIABLE tail   VARIABLE used
CREATE buffer qsize CELLS ALLOT
2VARIABLE total
3.5e0 FCONSTANT scale
1234. 2CONSTANT big
0 VALUE last-item
DEFER on-full

BEGIN-STRUCTURE stats
   FIELD: stats-pushed
   FIELD: stats-popped
END-STRUCTURE

( The words below keep head and tail
  inside the buffer. )
: wrap ( n -- n' )  qsize MOD ;

: full? ( -- flag )  used @ qsize = ;
: empty? ( -- flag ) used @ 0= ;

: push ( x -- )
   full? IF  DROP on-full EXIT  THEN
   DUP TO last-item
   tail @ buffer swap cells+ !
   tail @ 1+ wrap tail !
   1 used +! ;

: pop ( -- x )
   empty? ABORT" queue is empty"
   head @ buffer swap cells+ @
   head @ 1+ wrap head !
   -1 used +! ;

:noname ( -- ) ." queue full, item dropped" CR ; IS on-full

: sum ( -- n )
   0  used @ 0 ?DO  I head @ + wrap  buffer swap cells+ @ +  LOOP ;

: describe ( n -- )
   CASE
      0 OF  S" none" TYPE  ENDOF
      1 OF  S\" one\tcell\n" TYPE  ENDOF
      DUP . ." cells"
   ENDCASE ;

: fill-queue ( n -- )
   BEGIN  DUP 0>  WHILE  DUP push 1-  REPEAT DROP ;

: show ( -- )
   .( compiling show ) 
   [CHAR] [ EMIT  used @ 0 ?DO  I . LOOP  ']' EMIT  CR ;

: test ( -- )
   0 head ! 0 tail ! 0 used !
   5 fill-queue
   sum . CR
   used @ describe CR
   pop DROP pop . CR
   -42 push  #10 push  $-1F push
   scale F. CR ;

(* Old-style comment
   over two lines *)
test
