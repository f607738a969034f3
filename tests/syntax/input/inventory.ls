#!/usr/bin/env lsc
# inventory.ls -- stock keeping in LiveScript.
# TODO: persist the log to disk

require! { fs, path, 'prelude-ls': { map, filter, sort-by, sum } }
{ EventEmitter } = require \events

MAX-ITEMS = 0x400
EPSILON = 1e-9
big = 1_000_000
hexish = 36~zz
distance = 10km

/* A block comment
   spanning lines. */

class Inventory extends EventEmitter
  (@name = \default) ->
    super!
    @items = {}
    @log = []

  add: (item, amount = 1) !->
    throw new Error "amount must be positive, got #amount" if amount <= 0
    @items[item] = (@items[item] ? 0) + amount
    @log.push "added #{amount} × #{item}"
    @emit \changed, item, @items[item]

  total: ->
    [count for own name, count of @items] |> sum

  report: ~>
    lines = for name, count of @items
      "#{name.pad-end 12} #count"
    lines.join '\n'

inv = new Inventory \shop
inv.add \apple, 3
inv.add 'pear'

evens = [x for x from 1 til 20 by 2 when x % 3 isnt 0]
doubled = evens |> map (* 2) |> filter (> 10)
half = doubled.length / 2
ratio = (sum doubled) // 3
words = <[ apple pear plum ]>
pattern = /^[a-z]+\d*$/gi
heregex = //
  ^ (\d+)     # digits
  - #{MAX-ITEMS}
//g

describe = (x) ->
  match x
  | (< 0)      => \negative
  | 0          => \zero
  | otherwise  => \positive

state = switch
  | inv.total! > 100 => 'full'
  | otherwise        => 'ok'

<- set-timeout _, 100
console.log """
  Report for #{inv.name}:
  #{inv.report!}
"""
console.log 'single: no #{interpolation}', yes, no, null, void
unless it? then console.log `typeof window`, that, half, ratio, words, pattern, heregex
