-- Configuration of the indexer service.
{- Block comments {- nest -} as well.
   TODO: split into several files -}
let Prelude =
      https://prelude.dhall-lang.org/v21.1.0/package.dhall
        sha256:0fed19a88330e9a8a3fbe1e8442aa11d12e38da51eb12ba8bcb56f3c25d0854a

let Map = Prelude.Map.Type

let types = ./types.dhall

let secret = env:INDEXER_SECRET as Text ? "unset"

let Level = < Debug | Info | Warning : Natural >

let Service =
      { Type = { name : Text, port : Natural, weight : Double, level : Level }
      , default = { port = 8080, weight = 1.0, level = Level.Info }
      }

let render =
      \(s : Service.Type) ->
        "${s.name}:${Natural/show s.port} (weight ${Double/show s.weight})"

let greeting =
      ''
      Hello, ${"world"}!
      Dollar signs stay: ''${literal}
      Two quotes: '''
      ''

let services =
      [ Service::{ name = "api" }
      , Service::{ name = "indexer", port = 9090, weight = 0.5 }
      , Service::{ name = "web", level = Level.Warning 3 }
      ]

let ports = List/map Service.Type Natural (\(s : Service.Type) -> s.port) services

let total = Prelude.Natural.sum ports

let offset = -12 + +3

let flags = { verbose = True, dry = False, missing = None Text, some = Some 1 }

let escaped = "tab\tquote\"unicode\u00E9"

let `weird label` = 0x1F

let check = assert : total === 26170

in  { services = List/length Service.Type services
    , rendered = Prelude.List.map Service.Type Text render services
    , greeting
    , secret
    , flags = flags // { verbose = False }
    , merged = flags /\ { extra = 1 }
    , label = `weird label`
    , infinity = Infinity
    , level = merge { Debug = 0, Info = 1, Warning = \(n : Natural) -> n } Level.Info
    , updated = if flags.dry then "no" else "yes"
    , forall = \(a : Type) -> \(x : a) -> x
    }
