||| Length-indexed vectors and a few proofs about them.
module Data.Vect.Small

import Data.Nat
import public Data.Fin
import Decidable.Equality as DE

%default total
%name Vect xs, ys, zs

infixr 7 ::

||| A list that knows its length.
||| @ n the number of elements
public export
data Vect : (n : Nat) -> (a : Type) -> Type where
  Nil  : Vect Z a
  (::) : (x : a) -> (xs : Vect k a) -> Vect (S k) a

{- Nested {- comments -} are fine.
   FIXME: move the proofs into their own module -}

export
append : Vect n a -> Vect m a -> Vect (n + m) a
append [] ys = ys
append (x :: xs) ys = x :: append xs ys

export
zipWith : (a -> b -> c) -> Vect n a -> Vect n b -> Vect n c
zipWith f [] [] = []
zipWith f (x :: xs) (y :: ys) = f x y :: zipWith f xs ys

index : Fin n -> Vect n a -> a
index FZ (x :: _) = x
index (FS k) (_ :: xs) = index k xs

-- A proof by rewriting
appendNilRight : (xs : Vect n a) -> append xs [] = rewrite plusZeroRightNeutral n in xs
appendNilRight xs = ?appendNilRight_rhs

record Point where
  constructor MkPoint
  x : Double
  y : Double

interface Shape s where
  area : s -> Double

implementation Shape Point where
  area _ = 0.0

describe : {auto prf : NonEmpty xs} -> List String -> String
describe names = "Names: \{show names} (\{show (length names)})\n"

limits : (Integer, Double, Bits8, Int)
limits = (0xFF_FF, 6.02e23, 0b1010, 0o755)

banner : String
banner = """
  Welcome to "Vect"!
  Version \{show 2}
  """

pattern : String
pattern = #"C:\path\with "quotes" and \{no} escapes"#

main : IO ()
main = do
  let v = 1 :: 2 :: 3 :: Nil
  putStrLn (show (length (append v v)))
  c <- getLine
  case c of
    "q" => pure ()
    _ => if c == "x" then printLn 'x' else printLn '\n'
