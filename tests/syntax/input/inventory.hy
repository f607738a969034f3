#!/usr/bin/env hy
;; Stock keeping for a small shop, in Hy.
;; FIXME: prices should be Decimal, not float

(import json
        dataclasses [dataclass field]
        pathlib [Path])
(require hyrule [-> ->> assoc])

(setv MAX-ITEMS 1_000
      flags 0b1010
      mask 0xFF
      mode 0o755
      rate 2.5e-3
      ratio 1.5j
      limit Inf)

(defclass [dataclass] Item []
  #^ str name
  #^ float price
  (setv count 1)

  (defn total [self]
    "Price of all units of this item."
    (* self.price self.count))

  (defn __str__ [self]
    f"{self.name :<10} {(.total self) :8.2f} x{self.count}"))

(defn [staticmethod] parse-line [line #* rest #** options]
  (let [[name price count] (.split line ",")]
    (Item name (float price) (int count))))

(defn load-stock [path]
  "Read items from PATH; skip lines that start with #."
  (lfor line (.splitlines (.read-text (Path path)))
        :if (not (.startswith line "#"))
        (parse-line line)))

(defn classify [item]
  (cond
    (= item.count 0) "sold out"
    (< item.count 5) "running low"
    True "ok"))

(defmacro unless-empty [coll #* body]
  `(when ~coll ~@body))

(defn report [items]
  (setv lines [])
  (for [item items]
    (unless-empty item.name
      (.append lines (str item))))
  #_(print "debugging" (len lines))
  (.join "\n" lines))

(defn save [items path]
  (with [f (open path "w" :encoding "utf-8")]
    (json.dump (dfor item items item.name {"price" item.price "count" item.count}) f))
  (try
    (assert (> (len items) 0) "nothing to save")
    (except [e AssertionError]
      (print "warning:" e))
    (finally
      (print "saved" (len items) "items"))))

(setv banner #[[Stock "report"
with \no escapes]]
      marker #[END[nested ]] inside]END]
      raw r"C:\shop\stock.csv"
      data b"\x00\x01"
      escaped "tab:\t quote:\" unicode:\N{BULLET}")

(when (= __name__ "__main__")
  (setv items (load-stock "stock.csv"))
  (print (report items))
  (-> items (sorted :key (fn [i] i.price)) (get 0) print)
  (match (classify (get items 0))
    "ok" (print "fine")
    other (print "attention:" other)))
