#!/usr/bin/env wren_cli
// A small inventory with events, ported from the scripting tutorial.
import "random" for Random
import "meta" for Meta

/* Block comments /* nest */ in Wren.
   TODO: persist the stock to a file. */

#doc = "Keeps item counts"
#!serializable
class Inventory {
  // Static fields start with two underscores.
  static count { __count }
  static reset() { __count = 0 }

  construct new(name) {
    _name = name
    _items = {}
    _log = []
    __count = (__count == null) ? 1 : __count + 1
  }

  name { _name }
  name=(value) { _name = value }

  add(item, amount) {
    if (amount <= 0) Fiber.abort("Amount must be positive, got %(amount).")
    _items[item] = (_items[item] || 0) + amount
    _log.add("added %(amount) × %(item) (total %(_items[item]))")
    return this
  }

  [item] { _items.containsKey(item) ? _items[item] : 0 }

  +(other) {
    var merged = Inventory.new("%(name)+%(other.name)")
    for (key in _items.keys) merged.add(key, _items[key])
    return merged
  }

  toString { "Inventory(%(_name), %(_items.count) kinds)" }
}

class Crate is Inventory {
  #group(capacity = 12, fragile = false)
  construct new(name, capacity) {
    super(name)
    _capacity = capacity
  }
}

var numbers = [1, 2.5, 0xFF, 1e3, 6.02e-23, -7]
var range = 1..10
var open = 1...10
var banner = """
  Raw strings keep "quotes", %(no interpolation) and \n as typed.
"""

var stock = Inventory.new("shop")
stock.add("apple", 3).add("pear", 2)
System.print(stock["apple"])
System.print("Tab\there, quote \" and unicode \u00e9 \U0001F600 \x41")

var random = Random.new(12345)
var picks = (1..5).map {|i| random.int(i, i * 10) }.toList
var total = 0
for (n in picks) {
  if (n % 2 == 0) {
    total = total + n
  } else if (n > 40) {
    break
  } else {
    continue
  }
}

var fiber = Fiber.new {
  Fiber.yield(1)
  Fiber.yield(2)
}
while (!fiber.isDone) System.print(fiber.call())

var bits = (5 << 2) | (3 & 1) ^ ~0
System.print(bits is Num && numbers.count > 3 || null)
Meta.eval("System.print(\"evaluated\")")
