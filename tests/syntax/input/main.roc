app [main!] { pf: platform "https://example.org/basic-cli/0.19.tar.br" }

import pf.Stdout
import pf.Arg exposing [Arg]
import Json

## A task in the to-do list.
## TODO: support due dates
Task : { title : Str, done : Bool, priority : U8 }

# Parses one line like "x buy milk".
parse : Str -> Result Task [InvalidLine Str]
parse = \line ->
    when Str.splitFirst line " " is
        Ok { before: "x", after } -> Ok { title: after, done: Bool.true, priority: 1u8 }
        Ok { before, after } -> Ok { title: "$(before) $(after)", done: Bool.false, priority: 0 }
        Err _ -> Err (InvalidLine line)

summary : List Task -> Str
summary = \tasks ->
    doneCount = List.countIf tasks .done
    total = List.len tasks
    ratio = if total == 0 then 0.0 else Num.toFrac doneCount / Num.toFrac total
    "Done \(Num.toStr doneCount) of $(Num.toStr total) ($(Num.toStr (ratio * 100.0))%)"

weights = [0x10, 0b1010, 1_000, 3.5dec, 2.5f64, 7i64]

banner =
    """
    To-do list
    "quoted" text stays
    """

letter = 'λ'
escaped = "tab\tquote\"unicode\u(00E9)"

main! = \args ->
    lines = ["x buy milk", "call bob"]
    tasks = List.keepOks lines parse
    Stdout.line! (summary tasks)
    sorted = tasks |> List.sortWith \a, b -> Num.compare a.priority b.priority
    expect List.len sorted == 2
    dbg sorted
    crashed = if List.isEmpty args then crash "no arguments" else {}
    Ok {}
