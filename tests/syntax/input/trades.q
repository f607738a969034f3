/ trades.q -- a small trade store with VWAP and an hourly summary.
/ TODO: persist the table to a splayed directory
\l schema.q
\d .trade

/
  A block comment:
  everything up to the lone backslash is ignored.
\

trade:([] time:`timestamp$(); sym:`symbol$(); price:`float$(); size:`long$())
quote:([sym:`symbol$()] bid:`float$(); ask:`float$())

syms:`AAPL`MSFT`GOOG
start:2024.05.15D09:30:00.000000000
maxSize:1000000j
tick:0.01e
ratio:2.5e-3
flags:0101b
mask:0x0f1e
missing:(0N;0n;0Nj;0w;-0W)

/ insert a trade, signalling on bad input
add:{[t;s;p;n]
  if[not s in syms; '`unknown];
  if[p<=0f; :0b];
  `.trade.trade insert (t;s;p;n);
  1b }

vwap:{[s] exec size wavg price from trade where sym=s}

summary:{
  select open:first price, high:max price, low:min price, close:last price,
    volume:sum size, vwap:size wavg price
    by sym, hour:60 xbar time.minute
    from trade
    where time within (start;start+0D06:30:00) }

/ random test data: each-right and over
n:100;
add[;;;]'[start+n?0D06:00:00;n?syms;100+n?10.0;10*1+n?100];
total:sum each exec size by sym from trade    / trailing comment
cum:(+\) 1 2 3 4
fact:{prd 1+til x} each 1 5 10
best:$[0<count trade; vwap `AAPL; 0n]
times:12:30 12:30:15 12:30:15.250
month:2024.05m
day:2024.05.15
upd:{[t;x] .u.pub[t;x]; t upsert x}
.z.ts:{-1 "heartbeat at ",string .z.p}
\t 1000
h:hopen `:localhost:5010
h "select from trade"
s:"tab:\t quote:\" newline:\n"
\

Everything after the lone backslash is not run.
