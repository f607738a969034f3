;; A tiny inventory with a text report.
;; TODO: load the stock from a file

(local fennel (require :fennel))
(local {: insert : concat} table)
(var total-items 0)

(macro unless [condition ...]
  `(if (not ,condition) (do ,...)))

(fn make-item [name price ?count]
  "Create an item; COUNT defaults to one."
  {:name name :price price :count (or ?count 1)})

(fn add! [stock item]
  (set total-items (+ total-items item.count))
  (tset stock item.name item)
  stock)

(λ describe [{: name : price : count}]
  (string.format "%-10s %6.2f x%d" name price count))

(fn report [stock]
  (let [lines (icollect [_ item (pairs stock)]
                (describe item))
        sum (accumulate [acc 0 _ item (pairs stock)]
              (+ acc (* item.price item.count)))]
    (table.sort lines)
    (insert lines (.. "total: " (tostring sum)))
    (concat lines "\n")))

(fn classify [item]
  (match item
    {:count 0} :sold-out
    {: count} (where (< count 5)) :low
    _ :ok))

(local numbers [42 -7 0xFF 1.5e3 .25 1_000_000 .inf -.inf])

(fn Stock.new [self]
  (setmetatable {:items {}} {:__index self}))

(fn Stock:add [item]
  (doto self.items (tset item.name item)))

(let [stock {}
      pen (make-item "pen" 1.25 40)
      ink (make-item "ink \"blue\"\tcartridge" 3.5)]
  (add! stock pen)
  (add! stock ink)
  (each [name item (pairs stock)]
    (unless (= item.count 0)
      (print name (classify item))))
  (when (> total-items 10)
    (print (report stock)))
  (-> stock
      (. :pen)
      (. :price)
      (print))
  (print (fennel.view (icollect [_ n (ipairs numbers)] (#(* $ 2) n))))
  (print (#(+ $1 $2) 1 2))
  (let [(ok err) (pcall error "boom")]
    (assert (not ok) err)))

(fn sum-all [...]
  (var acc 0)
  (for [i 1 (select "#" ...)]
    (set acc (+ acc (select i ...))))
  acc)

{: make-item : report : sum-all}
