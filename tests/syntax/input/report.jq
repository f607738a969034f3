#!/usr/bin/env -S jq -rf
# report.jq -- summarise a list of orders by customer.
# TODO: make the currency configurable.

import "lib/money" as money;
include "lib/dates";

def total: map(.price * .quantity) | add // 0;

# Round to cents, keeping the sign.
def cents($x): ($x * 100 | round) / 100;

def summarize(f; $label):
  reduce .[] as $order ({count: 0, sum: 0};
    .count += 1
    | .sum += ($order | f)
  )
  | . + {label: $label};

def status_name:
  if . == "p" then "pending"
  elif . == "s" then "shipped"
  elif . == null then empty
  else error("unknown status \(.)")
  end;

.orders
| map(select(.customer.active and (.items | length) > 0))
| group_by(.customer.id)
| map({
    id: .[0].customer.id,
    "display name": .[0].customer."full name",
    orders: length,
    total: (map(.items | total) | add | cents(.)),
    statuses: [.[].status | status_name] | unique,
    first: (.[0].date | fromdateiso8601 | strftime("%Y-%m-%d")),
    $__loc__,
    (.[0].region // "none"): true
  })
| sort_by(-.total)
| limit(10; .[])
| [.id, .["display name"], .orders, .total]
| @csv "\(.)",
  @base64 "id=\(.[0])",
  (label $out | foreach .[] as $v (0; . + 1; if . > 3 then ., break $out else . end)),
  (try (.total | tonumber) catch "n/a"),
  ($ENV.HOME | ascii_downcase | ltrimstr("/")),
  (.. | numbers | select(. > 1e3 or . < -0.5)),
  (paths(type == "number") as [$first, $rest] ?// $first | $first),
  money::format(.[3]; "EUR"),
  ."quoted key" |= "tab:\t unicode:\u00e9 slash:\/"
