#!/usr/bin/env moon
-- inventory.moon -- stock keeping with classes and comprehensions.
-- TODO: save the log with io.open

import insert, concat from table
import Logger from require "app.logger"
json = require "cjson"

MAX_ITEMS = 0x400
EPSILON = 1e-9

class Item
  new: (@name, @count = 1) =>
    @@created += 1

  @created: 0

  __tostring: => "Item(#{@name}, #{@count})"

class Inventory extends Logger
  new: (name) =>
    super "inventory"
    @name = name
    @items = {}

  add: (item, amount=1) =>
    error "amount must be positive, got #{amount}" if amount <= 0
    current = @items[item] or 0
    @items[item] = current + amount
    @log "added #{amount} × #{item}"
    @

  report: =>
    lines = for name, count in pairs @items
      string.format "%-12s %5d", name, count
    table.sort lines
    concat lines, "\n"

  total: => with sum = 0
    for _, count in pairs @items
      sum += count

inv = Inventory "shop"
inv\add "apple", 3
inv\add("pear")\add "plum", 2

evens = [i for i = 1, 10 when i % 2 == 0]
squares = {k, v * v for k, v in pairs { a: 1, b: 2 }}
config = {
  name: "demo"
  :MAX_ITEMS
  nested:
    enabled: true
    ratio: .25
}

describe = (x) ->
  switch type x
    when "number"
      "a number"
    when "string", "table"
      "a #{type x}"
    else
      "something else"

unless inv\total! > 100
  print describe 42
elseif config.nested.enabled
  print 'single quotes: no #{interpolation}'

banner = [==[
Long strings keep ]] and #{this} as written.
]==]
print banner, json.encode(config), #evens != 0
