Literate Haskell: the prose comes first, and the code is marked.
Text like "this" or 'x' or -- dashes is not code. TODO: nothing.

> module Main (main) where
>
> import Data.Char (toUpper)

A definition on bird-track lines:

> shout :: String -> String
> shout = map toUpper   -- upper-cases everything

The same program can use LaTeX-style code blocks:

\begin{code}
greeting :: String
greeting = "hello, " ++ "world\n"

main :: IO ()
main = putStr (shout greeting)
\end{code}

\begin{spec}
shout "abc" == "ABC"
\end{spec}

Done.
