module Shop.Inventory
  ( Inventory
  , Item(..)
  , empty
  , add
  , report
  ) where

import Prelude

import Data.Array (sortBy, length) as Array
import Data.Foldable (foldl, sum)
import Data.Map (Map)
import Data.Map as Map
import Data.Maybe (Maybe(..), fromMaybe)
import Effect (Effect)
import Effect.Console (log)

{- Stock keeping with immutable maps.
   {- Block comments nest. -}
   TODO: add a persistence layer. -}

-- | One kind of item, e.g. `Item { name: "apple", count: 3 }`.
newtype Item = Item { name :: String, count :: Int, price :: Number }

derive instance eqItem :: Eq Item

instance showItem :: Show Item where
  show (Item { name, count }) = "Item(" <> name <> ", " <> show count <> ")"

data Unit' = Piece | Kilogram | Litre

type Inventory = Map String Item

class Priced a where
  price :: a -> Number

instance pricedItem :: Priced Item where
  price (Item r) = r.price * toNumber r.count

foreign import toNumber :: Int -> Number

-- | The empty inventory.
empty :: Inventory
empty = Map.empty

add :: String -> Int -> Inventory -> Inventory
add name amount inv
  | amount <= 0 = inv
  | otherwise =
      let current = fromMaybe 0 (count <$> Map.lookup name inv)
      in Map.insert name (Item { name, count: current + amount, price: 1.5 }) inv
  where
    count (Item r) = r.count

total :: forall f. Foldable f => f Item -> Int
total = foldl (\acc (Item r) -> acc + r.count) 0

describe :: Int -> String
describe n = case n of
  0 -> "none"
  1 -> "one"
  _ | n > 100 -> "many"
    | otherwise -> "some"

report :: Inventory -> Effect Unit
report inv = do
  let items = Map.values inv
      big = 0xFF
      ratio = 2.5e-3
      tab = '\t'
  log $ "items: " <> show (Array.length (Array.fromFoldable items))
  log """Raw strings keep "quotes" and \n as typed."""
  log "tab:\t quote:\" hex:\x41"
  when (total items > big) do
    log $ describe (total items) <> show ratio <> show tab
  _ <- pure ?todo
  pure unit

infixr 5 add as +:
