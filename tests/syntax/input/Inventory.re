/* Inventory.re -- stock keeping with a React view.
   /* Comments nest. */ TODO: persist the counts. */

/** A kind of item.
    @param name the display name */
type unit_ =
  | Piece
  | Kilogram
  | Litre;

type item = {
  name: string,
  mutable count: int,
  unit: unit_,
  price: float,
};

type action =
  | Add(string, int)
  | Remove(string)
  | Reset;

module StringMap = Map.Make(String);

exception NegativeAmount(int);

let maxItems = 1_024;
let epsilon = 1e-9;
let mask = 0xFF land 0b1010;
let tab = '\t';

let add = (inventory, ~name, ~amount=1, ()) => {
  if (amount < 0) {
    raise(NegativeAmount(amount));
  };
  let current =
    switch (StringMap.find_opt(name, inventory)) {
    | Some(item) => item.count
    | None => 0
    };
  StringMap.add(name, {name, count: current + amount, unit: Piece, price: 1.5}, inventory);
};

let rec total = (items: list(item)): int =>
  switch (items) {
  | [] => 0
  | [first, ...rest] when first.count > 0 => first.count + total(rest)
  | [_, ...rest] => total(rest)
  };

let describe = (x: 'a, show: 'a => string) =>
  Printf.sprintf("%s (%d chars)", show(x), String.length(show(x)));

let reducer = (state, action) =>
  switch (action) {
  | Add(name, amount) => add(state, ~name, ~amount, ())
  | Remove(name) => StringMap.remove(name, state)
  | Reset => StringMap.empty
  };

[@bs.module "./format"] external formatPrice: float => string = "default";

let raw = [%raw {|function (x) { return x * 2; }|}];
let banner = {js|Unicode ✓ and "quotes"|js};
let color = `Red;

[@react.component]
let make = (~title: string, ~items: list(item)) => {
  let (state, dispatch) = React.useReducer(reducer, StringMap.empty);
  <div className="inventory">
    <h1> {React.string(title ++ "\n")} </h1>
    <Button onClick={_ => dispatch(Add("apple", 3))} label="Add" />
    {items
     |> List.map(item => <li key={item.name}> {React.string(item.name)} </li>)
     |> Array.of_list
     |> React.array}
  </div>;
};
