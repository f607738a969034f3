{-# OPTIONS --safe --without-K #-}
-- Length-indexed vectors and a few proofs about them.
{- TODO: generalise map to dependent functions
   {- nested comment -} -}
module Vec where

open import Agda.Builtin.Nat using (Nat; zero; suc; _+_)
open import Agda.Builtin.Equality renaming (refl to ≡-refl)
import Data.List as List hiding (map)

private
  variable
    A B : Set
    n m : Nat

infixr 5 _∷_
infixl 6 _++_

data Vec (A : Set) : Nat → Set where
  []  : Vec A zero
  _∷_ : A → Vec A n → Vec A (suc n)

record Pair (A B : Set) : Set where
  constructor _,_
  field
    fst : A
    snd : B
open Pair public

map : (A → B) → Vec A n → Vec B n
map f []       = []
map f (x ∷ xs) = f x ∷ map f xs

_++_ : Vec A n → Vec A m → Vec A (n + m)
[]       ++ ys = ys
(x ∷ xs) ++ ys = x ∷ (xs ++ ys)

head : ∀ {n} → Vec A (suc n) → A
head (x ∷ _) = x

length-map : (f : A → B) (xs : Vec A n) → map f xs ≡ map f xs
length-map f xs = ≡-refl

postulate
  extensionality : {f g : A → B} → (∀ x → f x ≡ g x) → f ≡ g

mutual
  even : Nat → Set
  even zero    = Pair Nat Nat
  even (suc n) = odd n

  odd : Nat → Set
  odd zero    = Nat
  odd (suc n) = even n

lookup : Vec A n → Nat → A → A
lookup xs i default = {! fill me !}

answer : Nat
answer = 42

greeting : Level-free-string
greeting = "hello\n\"world\""

letter : Char-like
letter = 'x'

size : Nat
size = let k = 0x10 in k + ?

open import Agda.Builtin.Nat public
  using () renaming (_*_ to _×_)
