use "collections"
use "time"
use @printf[I32](fmt: Pointer[U8] tag, ...)

/* Stock keeping with actors.
   /* Comments nest. */ TODO: persist counts. */

primitive Piece
primitive Kilogram
type Unit is (Piece | Kilogram)

trait box Named
  fun name(): String

class ref Item is Named
  """
  One kind of item and its count.
  """
  let _name: String
  var count: U64 = 0
  embed history: Array[U64] = Array[U64]

  new create(name': String, count': U64 = 1) =>
    _name = name'
    count = count'

  fun name(): String => _name

  fun ref add(amount: U64): U64 ? =>
    if amount == 0 then error end
    count = count + amount
    history.push(count)
    count

actor Inventory
  let _items: Map[String, Item] = Map[String, Item]
  let _out: OutStream

  new create(out: OutStream) =>
    _out = out

  be add(name: String, amount: U64) =>
    try
      let item = _items.get_or_else(name, Item(name, 0))
      _items(name) = item
      item.add(amount)?
    else
      _out.print("cannot add " + amount.string() + " of " + name)
    end

  be report() =>
    for (name, item) in _items.pairs() do
      _out.print(name + ": " + item.count.string())
    end

actor Main
  new create(env: Env) =>
    let inv = Inventory(env.out)
    inv.add("apple", 3)
    inv.add("pear", 0)
    inv.report()

    let numbers: Array[U32] val = [42; 0xFF; 0b1010; 1_000_000]
    let ratio: F64 = 2.5e-3
    let c: U8 = 'a'
    let nl: U32 = '\n'
    let s = "tab:\t quote:\" unicode:\u00e9"
    var total: U32 = 0
    var i: USize = 0
    while i < numbers.size() do
      total = total +~ try numbers(i)? else 0 end
      i = i + 1
    end
    match total
    | 0 => env.out.print("none")
    | let n: U32 if n > 100 => env.out.print("many")
    else
      env.out.print("some")
    end
    let iso_buf = recover iso String(16) end
    let moved: String iso^ = consume iso_buf
    @printf("total %u, ratio %f\n".cstring(), total, ratio)
    ifdef linux then env.out.print("linux") end
