(** * Lists: a small library of list facts *)
(* TODO: move the reversal lemmas (* nested *) to their own file *)
From Coq Require Import Lists.List Arith.PeanoNat.
Require Import Lia.
Import ListNotations.

Set Implicit Arguments.
Open Scope list_scope.

Section Lengths.
  Variable A : Type.

  Fixpoint len (l : list A) : nat :=
    match l with
    | [] => 0
    | _ :: t => S (len t)
    end.

  Definition singleton (x : A) : list A := [x].

  Lemma len_app : forall l1 l2 : list A, len (l1 ++ l2) = len l1 + len l2.
  Proof.
    intros l1 l2. induction l1 as [| h t IH].
    - reflexivity.
    - simpl. rewrite IH. reflexivity.
  Qed.

  Theorem len_rev : forall l : list A, len (rev l) = len l.
  Proof.
    induction l as [| x l' IH]; simpl.
    { reflexivity. }
    rewrite len_app, IH. simpl. lia.
  Qed.
End Lengths.

Inductive tree (A : Type) : Type :=
  | Leaf : tree A
  | Node : tree A -> A -> tree A -> tree A.

Arguments Leaf {A}.

Fixpoint size {A} (t : tree A) : nat :=
  match t with
  | Leaf => 0
  | Node l _ r => size l + 1 + size r
  end.

Example size_example : size (Node Leaf 3 Leaf) = 1.
Proof. reflexivity. Qed.

Notation "x ∈ l" := (In x l) (at level 70).
Definition greeting := "say ""hello""".

Lemma in_singleton : forall (x y : nat), x ∈ [y] -> x = y.
Proof.
  intros x y H. destruct H as [H | []].
  + symmetry. exact H.
Qed.

Ltac crush := repeat (simpl; try lia; auto).

Goal 2 + 2 = 4.
Proof. crush. Defined.

Check len_app.
Compute size (Node Leaf 0 (Node Leaf 1 Leaf)).
