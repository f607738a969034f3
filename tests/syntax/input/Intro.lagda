\documentclass{article}
\usepackage{agda}
% The literate introduction to natural numbers.
\begin{document}

\section{Natural numbers}

We define the natural numbers \emph{inductively}, with $0$ and a successor.

\begin{code}
module Intro where

data ℕ : Set where
  zero : ℕ
  suc  : ℕ → ℕ
\end{code}

Addition recurses on the first argument:

\begin{code}
_+_ : ℕ → ℕ → ℕ
zero  + n = n
suc m + n = suc (m + n)   -- the step case
\end{code}

\begin{code}[hide]
{-# BUILTIN NATURAL ℕ #-}
two : ℕ
two = 2
\end{code}

\subsection{Lists}

Lists are built the same way; \texttt{map} applies a function to every element.

\begin{code}
data List (A : Set) : Set where
  []  : List A
  _∷_ : A → List A → List A

map : {A B : Set} → (A → B) → List A → List B
map f []       = []
map f (x ∷ xs) = f x ∷ map f xs
\end{code}

Everything between the code blocks is \LaTeX{} prose.
\end{document}
