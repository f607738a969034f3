#!/usr/bin/env jconsole
NB. Descriptive statistics on a list of numbers.
NB. TODO: weighted variants

require 'format/printf'
cocurrent 'stats'

mean=: +/ % #                      NB. a fork: sum divided by count
dev=: - mean
var=: (+/ @: *: @: dev) % <:@#
sd=: %: @ var
median=: -:@(+/)@((<. , >.)@-:@<:@# { /:~)
mode=: ~. {~ [: (i. >./) #/.~
range=: >./ - <./
norm=: (- mean) % sd

Note 'Examples'
   mean 1 2 3 4      gives 2.5
   sd 2 4 4 4 5 5 7 9
)

describe=: verb define
  if. 0 = # y do.
    'empty' return.
  end.
  r=. 'n=%d mean=%4.2f sd=%4.2f' sprintf (#y) ; (mean y) ; sd y
  for_i. i. 3 do.
    echo i ; i { y
  end.
  select. * mean y
  case. _1 do. r , ' (negative)'
  case. 0 do. r , ' (zero)'
  case. do. r , ' (positive)'
  end.
)

clip=: 4 : 0
  NB. clip y into the range x
  'lo hi'=. x
  lo >. hi <. y
)

histogram=: 3 : 0
  counts=. #/.~ y
  bars=. counts # each '*'
  (":&.> ~. y) ,. bars
)

usage=: 0 : 0
stats.ijs: descriptive statistics
Call describe with a list; it's "quoted" text here.
)

twice=: {{ u u y }}
square=: {{ y * y }}
help=: {{)n
Text in a direct noun definition.
}}

data=: 3 1 4 1 5 9 2 6 5 3 5
wide=: 1e3 2.5e_2 _7 1r3 2j1 1p1 16bff 1x __ _
echo describe data
echo 2 8 clip data
echo 'it''s ', ": median data
echo (mean , sd , range) data
echo +/\ data
echo 2 +/\ data
echo (|. data) -: data
echo data #~ data > mean data
echo ;: 'split into words'
echo 6!:0 ''
echo square twice 3
load_stats_=: 0
exit 0
