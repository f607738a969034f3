! Copyright (C) 2024 Lexora project.
! See https://factorcode.org/license.txt for BSD license.
USING: accessors assocs combinators formatting io kernel math
math.parser sequences sorting ;
FROM: namespaces => get set ;
IN: shop.inventory

! TODO: persist the stock between runs

TUPLE: item name { price float } { count integer initial: 0 } ;
ERROR: out-of-stock name ;
SYMBOL: stock
CONSTANT: max-items 1,000
CONSTANT: tax-rate 0.2
CONSTANT: mask 0xFF
CONSTANT: flags 0b1010
CONSTANT: half 1/2

C: <item> item

<PRIVATE

: line-total ( item -- x ) [ price>> ] [ count>> ] bi * ; inline

PRIVATE>

GENERIC: describe ( obj -- str )

M: item describe
    [ name>> ] [ count>> ] bi "%s: %d left" sprintf ;

: add-item ( item -- )
    dup name>> stock get set-at ;

:: restock ( name amount -- )
    name stock get at :> it!
    it [ name out-of-stock ] unless
    it [ amount + ] change-count drop ;

: total ( -- x )
    stock get values [ line-total ] map-sum
    1 tax-rate + * ;

: classify ( item -- str )
    count>> {
        { [ dup zero? ] [ drop "sold out" ] }
        { [ dup 5 < ] [ drop "running low" ] }
        [ drop "ok" ]
    } cond ;

: report ( -- )
    stock get values [ name>> ] sort-by
    [ [ describe print ] [ classify "  (%s)\n" printf ] bi ] each
    "Total: " write total number>string print ;

: numbers ( -- seq )
    { 42 -7 1.5 6.02e23 .25 -0x1F 0o755 3+1/4 } ;

: banner ( -- str )
    "Stock \"report\"\tv1.0\n" ;

![[ A longer note:
    quantities are whole units. ]]

MAIN: [
    H{ } clone stock set
    "pen" 1.25 40 <item> add-item
    "ink" 3.5 0 <item> add-item
    CHAR: x 1string print
    \ total .
    R/ [a-z]+/i drop
    banner write report
]
