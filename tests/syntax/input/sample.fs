/// <summary>Order processing for the web shop.</summary>
/// <param name="orders">The orders to total.</param>
module Shop.Orders

open System
open System.Collections.Generic

#nowarn "40"

(* Block comments (* nest *) in F#,
   and (*) is the multiplication operator. FIXME: currency rounding *)

[<Literal>]
let MaxItems = 100

type Currency =
    | EUR
    | USD of rate: decimal

type OrderLine = { Sku: string; Quantity: int; Price: decimal }

type Order(id: int, lines: OrderLine list) =
    member _.Id = id
    member this.Total() =
        lines |> List.sumBy (fun l -> decimal l.Quantity * l.Price)
    override this.ToString() = sprintf "Order %d (%.2f)" id (this.Total())
    interface IDisposable with
        member _.Dispose() = printfn "disposed %i" id

exception InvalidOrder of string

let numbers = [ 42; 0xFF; 0o17; 0b1010; 1_000_000 ]
let sized = (42uy, 7s, 100L, 3UL, 2.5f, 19.99m, 1.5e-3, 12345678901234567890I)
let chars = [ 'a'; '\n'; '\''; '\u0041' ]

let inline square x = x * x
let rec fib n = if n < 2 then n else fib (n - 1) + fib (n - 2)
let (|Even|Odd|) n = if n % 2 = 0 then Even else Odd
let (>=>) f g = fun x -> f x |> Option.bind g

let describe (value: obj) : string =
    match value with
    | :? int as i when i > 0 -> $"positive {i}"
    | :? string as s -> $"text of length {s.Length}"
    | null -> "null"
    | _ -> "something else"

let validate (order: Order) =
    if order.Total() <= 0m then raise (InvalidOrder "empty order")
    elif order.Id > MaxItems then failwithf "too many: %d" order.Id
    else Ok order

let paths = @"C:\shop\orders ""quoted"""
let template = """{"sku": "A-1", "qty": 2}"""
let greeting name = $"Hello, {name}! You have {List.length [1; 2]} items {{literally}}"
let report total = $"""Total: {total:N2} in "EUR" """
let typed (x: int) = $"%d{x} items"

let fetchAll (urls: string seq) =
    async {
        let! pages = urls |> Seq.map (fun u -> async { return u.Length }) |> Async.Parallel
        for p in pages do
            printfn "%A" p
        return! Async.Sleep 10
    }

let counts = Dictionary<string, int>()
let mutable total = 0
for i in 1 .. 10 do
    total <- total + square i
while total > 100 do
    total <- total / 2

let ``order with spaces`` = Order(1, [ { Sku = "A-1"; Quantity = 2; Price = 9.5m } ])

[<EntryPoint>]
let main argv =
    use order = new Order(2, [])
    try
        validate order |> ignore
    with
    | InvalidOrder msg -> eprintfn "invalid: %s" msg
    | ex -> reraise ()
    printfn "%s" (describe (box 3))
    0
