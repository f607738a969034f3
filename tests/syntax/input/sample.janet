#!/usr/bin/env janet
# A word-frequency counter with a small PEG grammar.
# TODO: read from several files at once

(import spork/json :as json)
(use ./helpers)

(def- default-limit 10)
(var verbose false)

(defdyn *out-format* "How results are printed: :text or :json")

(def word-grammar
  ~{:word (capture (some (+ :w (set "'-"))))
    :sep (some (+ :s (set ".,;:!?\"()")))
    :main (any (+ :word :sep 1))})

(def compiled (peg/compile word-grammar))

(defn- normalize
  "Lower-cases a word and strips quotes."
  [w]
  (-> w string/ascii-lower (string/trim "'")))

(defn count-words
  ``Counts the words of `text` and returns a table word -> count.
  Long strings keep "quotes" and \n as written.``
  [text &opt limit]
  (default limit default-limit)
  (def counts @{})
  (each w (peg/match compiled text)
    (def key (normalize w))
    (put counts key (inc (get counts key 0))))
  (def pairs (sorted-by |(- (last $)) (kvs-pairs counts)))
  (take limit pairs))

(defmacro with-timer
  [label & body]
  (with-syms [start]
    ~(let [,start (os/clock)]
       (def result (do ,;body))
       (when verbose
         (eprintf "%s took %.3fs" ,label (- (os/clock) ,start)))
       result)))

(defn report [pairs]
  (case (dyn *out-format* :text)
    :json (print (json/encode (from-pairs pairs)))
    :text (loop [[word n] :in pairs
                 :when (> n 1)]
            (printf "%-20s %d" word n))
    (error "unknown format")))

(def numbers [1 -2 3.5 1e3 0xFF 2r1010 16rFF 1_000_000 -0.5e-2 math/pi])
(def buf @"mutable\tbuffer \x41\u00e9")
(def long-buf @``raw buffer``)
(def point {:x 1 :y 2})
(def grid @[@[0 0] @[0 1]])
(def quoted '(a b c))

(defn main [& args]
  (set verbose (has-value? args "-v"))
  (def path (or (get args 1) "input.txt"))
  (try
    (with-timer "counting"
      (report (count-words (slurp path))))
    ([err fib]
      (eprint "failed: " err)
      (os/exit 1))))

(comment
  (count-words "a b a" 2) # => @[("a" 2) ("b" 1)]
  (match [1 2]
    [x y] (+ x y)
    _ nil))
