/-!
# Basic facts about lists
This file collects a few lemmas. TODO: upstream them.
-/
import Mathlib.Data.List.Basic

namespace Lexora

open List

/-- The sum of a list of natural numbers. -/
def sum : List Nat → Nat
  | [] => 0
  | x :: xs => x + sum xs

@[simp] theorem sum_nil : sum [] = 0 := rfl

theorem sum_append (xs ys : List Nat) : sum (xs ++ ys) = sum xs + sum ys := by
  induction xs with
  | nil => simp [sum]
  | cons x xs ih =>
    simp [sum, ih]
    omega

structure Point where
  x : Float
  y : Float
  deriving Repr, BEq

instance : Add Point where
  add p q := ⟨p.x + q.x, p.y + q.y⟩

inductive Tree (α : Type u) where
  | leaf : Tree α
  | node : Tree α → α → Tree α → Tree α

def Tree.size {α} : Tree α → Nat
  | .leaf => 0
  | .node l _ r => l.size + 1 + r.size

/- A block comment /- nested -/ here. -/
def greet (name : String) : IO Unit := do
  let mut count := 0
  for c in name.toList do
    if c.isUpper then
      count := count + 1
  IO.println s!"Hello, {name}! ({count} capitals)"
  IO.println "tab\tquote\"done"

def hex := 0xFF + 0b1010 + 0o17 + 1_000
def sci : Float := 1.5e-3
def ch : Char := 'λ'
def raw := r#"no \escapes "here""#

example (p q : Prop) (hp : p) (hq : q) : p ∧ q := ⟨hp, hq⟩

theorem and_swap (p q : Prop) : p ∧ q → q ∧ p := by
  intro ⟨hp, hq⟩
  exact ⟨hq, hp⟩

variable {α : Type} [DecidableEq α]

theorem mem_example (a : α) (l : List α) (h : a ∈ l) : l ≠ [] := by
  cases l with
  | nil => simp at h
  | cons b t => simp

#eval sum [1, 2, 3]
#check @sum_append

end Lexora
