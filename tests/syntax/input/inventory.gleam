//// Stock keeping for a small shop.
//// Items are counted in whole units.

import gleam/dict.{type Dict}
import gleam/int
import gleam/io
import gleam/list.{filter, map} as l
import gleam/string

/// An item on the shelf.
pub type Item {
  Item(name: String, price: Float, count: Int)
}

pub opaque type Stock {
  Stock(items: Dict(String, Item))
}

pub type Error {
  NotFound(name: String)
  OutOfStock
}

const max_items = 1_000

const flags = 0b1010_0101

const mask = 0xFF_00

const mode = 0o755

// TODO: read the prices from a file
pub fn new() -> Stock {
  Stock(items: dict.new())
}

/// Add `count` units of an item.
pub fn add(stock: Stock, item: Item) -> Result(Stock, Error) {
  case item.count > max_items {
    True -> Error(OutOfStock)
    False -> Ok(Stock(items: dict.insert(stock.items, item.name, item)))
  }
}

pub fn total(stock: Stock) -> Float {
  stock.items
  |> dict.values
  |> l.fold(0.0, fn(sum, item) { sum +. item.price *. int.to_float(item.count) })
}

pub fn cheap(items: List(Item), limit: Float) -> List(String) {
  items
  |> filter(fn(item) { item.price <=. limit })
  |> map(fn(item) { item.name })
}

@external(erlang, "calendar", "local_time")
@external(javascript, "./ffi.mjs", "localTime")
fn local_time() -> #(#(Int, Int, Int), #(Int, Int, Int))

@deprecated("Use total instead")
pub fn sum(stock: Stock) -> Float {
  total(stock)
}

pub fn header(version: Int) -> BitArray {
  <<"INV":utf8, version:size(16)-big, 1.5:float, mask:int-size(8)-unit(2)>>
}

pub fn describe(item: Item) -> String {
  let Item(name: name, count: count, ..) = item
  let _unused = 2.5e-3
  case count {
    0 -> name <> " is sold out"
    n if n < 5 -> name <> " is running low: " <> int.to_string(n)
    _ -> "\"" <> string.uppercase(name) <> "\"\tin stock\u{1F4E6}"
  }
}

pub fn main() {
  use stock <- result_try(add(new(), Item("pen", 1.25, 40)))
  let assert Ok(found) = dict.get(stock.items, "pen")
  io.println(describe(found))
  echo total(stock)
  todo as "report the rest"
}

fn result_try(result: Result(a, e), next: fn(a) -> Result(b, e)) -> Result(b, e) {
  case result {
    Ok(value) -> next(value)
    Error(error) -> Error(error)
  }
}
