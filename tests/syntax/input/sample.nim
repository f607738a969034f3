## A small inventory module.
##
## Run with `nim c -r sample.nim`.

import std/[strutils, tables, strformat, re]
from std/os import paramStr, paramCount

#[ Multi-line comment
   #[ nested ]#
   TODO: persist to disk ]#

const
  MaxItems* = 1_000
  Mask = 0xFF'u8
  Ratio = 2.5e-3'f32
  Flags = 0b1010

type
  ItemKind* = enum
    ikTool, ikPart, ikOther
  Item* = object
    name*: string
    kind: ItemKind
    qty: int
  Inventory* = ref object
    items: Table[string, Item]

##[ Documentation block
    for the procs below. ]##

proc newInventory*(): Inventory =
  ## Creates an empty inventory.
  result = Inventory(items: initTable[string, Item]())

proc add*(inv: Inventory, item: Item) {.raises: [ValueError].} =
  if item.qty < 0:
    raise newException(ValueError, "negative quantity: " & $item.qty)
  inv.items[item.name] = item

func total(inv: Inventory): int {.inline.} =
  for item in inv.items.values:
    result += item.qty

iterator low(inv: Inventory, limit = 5): Item =
  for name, item in inv.items:
    if item.qty <= limit:
      yield item

template check(cond: bool, msg: string) =
  when not defined(release):
    doAssert cond, msg

proc `$`(item: Item): string =
  fmt"{item.name:<12} x{item.qty:>4} ({item.kind})"

proc parseLine(line: string): Item =
  let parts = line.split(',')
  case parts.len
  of 3:
    result = Item(name: parts[0].strip, qty: parseInt(parts[1]),
                  kind: parseEnum[ItemKind](parts[2]))
  of 2:
    result = Item(name: parts[0], qty: parts[1].parseInt, kind: ikOther)
  else:
    raise newException(ValueError, "bad line: '" & line & "'")

when isMainModule:
  var inv = newInventory()
  let pattern = re"^\w+,\d+"
  let path = r"C:\data\items.csv"
  let banner = """
Inventory report
  (generated)"""
  for line in lines(if paramCount() > 0: paramStr(1) else: "items.csv"):
    if line.len == 0 or line.startsWith('#'):
      continue
    try:
      inv.add parseLine(line)
    except ValueError as e:
      stderr.writeLine &"skipping: {e.msg}"
  check inv.total <= MaxItems, "too many items"
  echo banner, '\n', inv.total, " items, tab:\t", Mask and 0x0F
  var broken = "unterminated
  discard Ratio
