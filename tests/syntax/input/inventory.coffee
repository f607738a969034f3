#!/usr/bin/env coffee
###
Stock keeping for a small shop.
@author Lexora project
TODO: persist the stock
###

fs = require 'fs'
{EventEmitter} = require 'events'

MAX_ITEMS = 1_000
TAX = 0.2
MASK = 0xFF
NAME_PATTERN = /^[a-z][\w-]*$/i
PRICE = ///
  ^ (\d+)        # whole units
  (?: \. (\d{2}) )?  # cents
  $
///

class Inventory extends EventEmitter
  constructor: (@rate = TAX) ->
    super()
    @items = {}

  add: (name, price, count = 1) ->
    return no unless NAME_PATTERN.test name
    if name of @items
      @items[name].count += count
    else
      @items[name] = {name, price, count}
    @emit 'change', name
    yes

  total: =>
    sum = 0
    sum += item.price * item.count for own name, item of @items
    sum * (1 + @rate) / 100

  classify: (item) ->
    switch
      when item.count is 0 then 'sold out'
      when item.count < 5 then "running low: #{item.count} left"
      else 'ok'

  report: ->
    lines = for name, item of @items when item.count > 0
      "#{name.padEnd 10} #{(item.price * item.count).toFixed 2}"
    lines.join '\n'

numbers = [1..10]
evens = (n for n in numbers by 2)
half = numbers.length / 2
[first, rest...] = numbers
squares = numbers.map (n) -> n ** 2
ratio = 6.02e23 / .5
stock = new Inventory 0.25
stock.add 'pen', 1.25, 40
stock.add "ink \"blue\"", 3.5
console.log stock.report() if stock.total() > 0 and not stock.items.eraser?

help = """
  Usage: inventory [add|report]
  Tax rate: #{stock.rate * 100}%
"""
raw = '''
  single quotes: no #{interpolation}
'''

legacy = `function (a, b) { return a + b; }`

```
// a block of plain JavaScript
const answer = 42;
```

try
  fs.writeFileSync 'stock.json', JSON.stringify stock.items
catch error
  console.error "could not save: #{error.message}"
finally
  console.log 'done'
