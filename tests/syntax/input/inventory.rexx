#!/usr/bin/env rexx
/* inventory.rexx -- stock keeping with stems and parse.
   /* REXX comments nest. */
   TODO: write the log to a file with lineout() */
signal on novalue name undefined
numeric digits 20

stock. = 0
log.0 = 0
items = 'apple pear plum'
max_items = 1024
ratio = 2.5e-3
crlf = '0D0A'x
mask = '1010'b

call add 'apple', 3
call add "pear", 2
if result \= 0 then say 'added, total now' result

do i = 1 to words(items)
  name = word(items, i)
  say left(name, 12) right(stock.name, 5)
end

do forever
  parse pull line
  if line = '' then leave
  parse var line cmd ' ' item amount .
  select
    when translate(cmd) == 'ADD' then call add item, amount
    when cmd = 'quit' | cmd = 'exit' then leave
    otherwise say "unknown command: """cmd""""
  end
end

total = 0
do n = 1 to log.0 by 1 while total < max_items
  total = total + length(log.n) // 7
end
say 'Total:' total', ratio' ratio * 100 || '%'
exit 0

add: procedure expose stock. log.
  parse arg item, amount
  if \datatype(amount, 'W') | amount <= 0 then do
    say 'amount must be a positive whole number, got' amount
    return 0
  end
  stock.item = stock.item + amount
  n = log.0 + 1
  log.n = date('S') time() item amount
  log.0 = n
  return stock.item

undefined:
  say 'undefined variable at line' sigl':' sourceline(sigl)
  exit 1

::requires 'rxmath' library
::class Inventory public
::method init
  expose items
  items = .directory~new
::method add
  expose items
  use arg name, amount = 1
  items[name] = items~at(name)~max(0) + amount
  return items[name]
