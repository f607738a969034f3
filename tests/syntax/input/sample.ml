(* A small bank-account ledger.
   (* Comments nest, and "strings *) inside" do not end them. *)
   TODO: persist the ledger. *)

(** [Ledger] keeps accounts by id.
    @param id the account number
    @raise Not_found when the account is missing
    {b Note}: amounts are in cents. {[ let x = Ledger.empty ]} *)

open Printf
module StringMap = Map.Make (String)

type currency = EUR | USD | GBP

type account = {
  id : int;
  owner : string;
  mutable balance : int64;
  currency : currency;
}

type 'a result_ = ('a, [ `Insufficient | `Unknown of int ]) result

exception Overdraft of int * int64

let default_limit = 1_000_00L
let rate = 0.015
let ratios = [ 1.; 2.5e-3; 6.02E23; 0x1.8p3 ]
let masks = [ 0xFF; 0o755; 0b1010_1010; 42n ]

let ( +$ ) a b = Int64.add a b

let rec sum_balances = function
  | [] -> 0L
  | acc :: rest -> acc.balance +$ sum_balances rest

let describe { owner; balance; currency = cur; _ } =
  let symbol = match cur with EUR -> '\xE2' | USD -> '$' | GBP -> '\'' in
  sprintf "%-10s %Ld %c\n" owner balance symbol

let withdraw ?(limit = default_limit) ~amount acc =
  if amount < 0L then invalid_arg "negative amount"
  else if Int64.sub acc.balance amount < Int64.neg limit then
    raise (Overdraft (acc.id, amount))
  else begin
    acc.balance <- Int64.sub acc.balance amount;
    Ok acc
  end

let find_account (ledger : account StringMap.t) name : account result_ =
  try Ok (StringMap.find name ledger) with
  | Not_found -> Error (`Unknown (String.length name))

let report ledger =
  StringMap.iter
    (fun _ acc -> print_string (describe acc))
    ledger;
  for i = 1 to 3 do
    printf "tick %d of %d@." i 3
  done;
  let total = ref 0 in
  while !total < 10 do
    incr total
  done;
  !total land 0xF lsl 2

let banner = {|Raw "quoted" text \n with no escapes|}
let sql = {sql|SELECT * FROM accounts WHERE id = $1|sql}
let unicode = "caf\u{00E9} \065\x41 \
               continued"

module type LEDGER = sig
  type t
  val empty : t
  val add : account -> t -> t
  val size : t -> int
end

module Ledger : LEDGER = struct
  type t = account list
  let empty = []
  let add a l = a :: l
  let size = List.length
end [@@warning "-32"]

let%test "ledger starts empty" = Ledger.size Ledger.empty = 0

let () =
  let acc = { id = 1; owner = "ada"; balance = 500L; currency = EUR } in
  match withdraw ~amount:200L acc with
  | Ok a -> print_endline (describe a) [@inline]
  | Error _ -> prerr_endline "failed"
  | exception Overdraft (id, _) -> eprintf "overdraft on %d\n%!" id
