(* sample.sml -- a priority queue as a leftist heap, with a small test.
   (* Comments nest in Standard ML. *)
   FIXME: merge is not tail-recursive. *)

signature PRIORITY_QUEUE =
sig
  type 'a queue
  exception Empty
  val empty : 'a queue
  val isEmpty : 'a queue -> bool
  val insert : int * 'a -> 'a queue -> 'a queue
  val findMin : 'a queue -> (int * 'a) option
  val deleteMin : 'a queue -> 'a queue
end

structure LeftistHeap :> PRIORITY_QUEUE =
struct
  datatype 'a queue = E | T of int * int * 'a * 'a queue * 'a queue
  exception Empty

  val empty = E
  fun isEmpty E = true
    | isEmpty _ = false

  fun rank E = 0
    | rank (T (r, _, _, _, _)) = r

  fun makeT (k, x, a, b) =
    if rank a >= rank b then T (rank b + 1, k, x, a, b)
    else T (rank a + 1, k, x, b, a)

  fun merge (h, E) = h
    | merge (E, h) = h
    | merge (h1 as T (_, k1, x1, a1, b1), h2 as T (_, k2, x2, a2, b2)) =
        if k1 <= k2 then makeT (k1, x1, a1, merge (b1, h2))
        else makeT (k2, x2, a2, merge (h1, b2))

  fun insert (k, x) h = merge (T (1, k, x, E, E), h)

  fun findMin E = NONE
    | findMin (T (_, k, x, _, _)) = SOME (k, x)

  fun deleteMin E = raise Empty
    | deleteMin (T (_, _, _, a, b)) = merge (a, b)
end

functor Sorter (Q : PRIORITY_QUEUE) =
struct
  fun sort (items : (int * ''a) list) : ''a list =
    let
      val q = foldl (fn (item, acc) => Q.insert item acc) Q.empty items
      fun drain q acc =
        case Q.findMin q of
            NONE => rev acc
          | SOME (_, x) => drain (Q.deleteMin q) (x :: acc)
    in
      drain q []
    end
end

structure S = Sorter (LeftistHeap)

local
  val numbers = [42, ~7, 0x1F, ~0x10, 1000000]
  val words = [0w255, 0wxFF]
  val reals = [3.14, ~2.5e10, 1E~3, 6.02e23]
  val chars = [#"a", #"\n", #"\"", #"\065"]
  val counter = ref 0
in
  val sorted = S.sort [(3, "three"), (1, "one"), (2, "two")]
  val greeting = "Tab:\t quote:\" control:\^G unicode:\u00e9 \
                 \continued on the next line"
  fun bump () = (counter := !counter + 1; !counter)
  val _ = while !counter < 3 do ignore (bump ())
end

infix 5 |>
fun x |> f = f x

val report =
  (String.concatWith ", " sorted |> print; print "\n")
  handle Fail msg => print ("failed: " ^ msg ^ "\n")
       | LeftistHeap.Empty => ()
val check = not (null sorted) andalso length sorted = 3 orelse raise Fail "bad"
