{-# LANGUAGE OverloadedStrings #-}
{-# LANGUAGE ScopedTypeVariables, TypeApplications #-}
{-# OPTIONS_GHC -Wall -Wno-orphans #-}
-- | Module      : Inventory.Store
--   A small in-memory inventory with a persistent log.
--   See 'Store' and "Data.Map.Strict" for the underlying structure.
module Inventory.Store
  ( Store (..)
  , Item (..)
  , emptyStore
  , addItem
  , restock
  ) where

import qualified Data.Map.Strict as M
import Data.List (sortBy, foldl')
import Data.Ord (comparing, Down (..))
import Control.Monad (forM_, when, unless)
import Text.Printf (printf)

#if MIN_VERSION_base(4,18,0)
import Data.Functor ((<&>))
#endif

{- Block comments nest:
   {- this inner comment does not end the outer one -}
   TODO: replace the Map with a HashMap once profiling says so.
-}

-- | An item of the inventory.
data Item = Item
  { itemName  :: !String   -- ^ display name
  , itemCount :: {-# UNPACK #-} !Int
  , itemPrice :: Double
  } deriving stock (Show, Eq)

newtype Store = Store { unStore :: M.Map String Item }
  deriving (Show)

class Priced a where
  price :: a -> Double
  price _ = 0.0

instance Priced Item where
  price = itemPrice

emptyStore :: Store
emptyStore = Store M.empty

-- | Insert an item, adding up counts when it is already present.
--
-- >>> itemCount <$> M.lookup "bolt" (unStore (addItem (Item "bolt" 3 0.25) emptyStore))
-- Just 3
addItem :: Item -> Store -> Store
addItem item (Store m) = Store (M.insertWith merge (itemName item) item m)
  where
    merge new old = old { itemCount = itemCount old + itemCount new }

restock :: Int -> Store -> Store
restock n store@(Store m)
  | n <= 0    = store
  | otherwise = Store (M.map bump m)
  where bump i = i { itemCount = itemCount i + n }

totalValue :: Store -> Double
totalValue = foldl' step 0 . M.elems . unStore
  where
    step acc Item{..} = acc + fromIntegral itemCount * itemPrice

cheapest :: Store -> Maybe Item
cheapest (Store m) = case sortBy (comparing itemPrice) (M.elems m) of
  []      -> Nothing
  (x : _) -> Just x

classify :: Int -> String
classify n = if n `mod` 2 == 0 then "even" else "odd"

banner :: String
banner = "Inventory \"main\"\tv1.0\n\
         \(c) 2024 \x41\&1 \1234 \SOH\^C"

constants :: [Integer]
constants = [42, 1_000_000, 0xFF_FF, 0o755, 0b1010_1010]

ratios :: [Double]
ratios = [3.14, 1.5e-3, 6.02E23, 2e10]

chars :: [Char]
chars = ['a', '\n', '\'', '\\', '\x7F']

primes' :: [Int]
primes' = sieve [2 ..] where sieve (p : xs) = p : sieve [x | x <- xs, x `rem` p /= 0]

(<+>) :: Store -> Store -> Store
Store a <+> Store b = Store (M.unionWith const a b)
infixl 6 <+>

report :: Store -> IO ()
report store = do
  let items = M.toList (unStore store)
  when (null items) $ putStrLn "empty"
  forM_ items $ \(name, Item{itemCount = c}) -> do
    unless (c > 0) $
      printf "%s is out of stock\n" name
    print (read @Int "7" + c)
  let arrow = (-->) 1 2 -- an operator that starts with two dashes
  print (arrow :: Int)
  where
    (-->) :: Int -> Int -> Int
    a --> b = a * 10 + b

query :: String
query = [sql|SELECT name, count
              FROM items WHERE price > 10|]

main :: IO ()
main = report (addItem (Item "nut" 12 0.05) emptyStore)
