#lang racket/base
;; inventory.rkt -- stock keeping with structs, hashes and match.
;; TODO: persist the log with write-to-file

(require racket/match
         racket/string
         (only-in racket/list take range)
         (prefix-in c: racket/contract))
(provide (struct-out item)
         add-item
         report)

#| Block comments
   #| nest |#
   in Racket. |#

(struct item (name [count #:mutable] unit) #:transparent)

(define max-items #x400)
(define epsilon 1e-9)
(define ratio 3/4)
(define big (expt 2 100))
(define numbers (list 42 -17 3.14 #b1010 #o17 #e1.5 +inf.0 -nan.0 1+2i))

(define (make-inventory) (make-hash))

(define/contract (add-item inv name #:amount [amount 1])
  (c:-> hash? string? #:amount exact-positive-integer? void?)
  (hash-update! inv name (λ (old) (+ old amount)) 0))

(define (report inv)
  (for ([(name count) (in-hash inv)]
        #:when (> count 0))
    (printf "~a: ~s~n" name count)))

(define (describe x)
  (match x
    [(item name count 'piece) (format "~a × ~a" count name)]
    [(item name _ unit) #:when (eq? unit 'kg) (string-append name " (bulk)")]
    [(? string? s) (string-upcase s)]
    [_ "something else"]))

(define-syntax-rule (swap! a b)
  (let ([tmp a])
    (set! a b)
    (set! b tmp)))

(define chars (list #\a #\space #\newline #\λ #\u03BB #\x41))
(define pattern #rx"^[a-z]+[0-9]*$")
(define perl-pattern #px"\\d{3}-\\d{4}")
(define bytes #"raw bytes\n")
(define quoted '(a b (c d) #(1 2 3)))
(define template `(total ,(length numbers) ,@numbers))
(define stx #'(lambda (x) x))
(define table #hash(("apple" . 3) ("pear" . 2)))
(define text #<<END
Here strings keep "quotes" and \n as typed.
END
  )

(module+ test
  (require rackunit)
  (define inv (make-inventory))
  (add-item inv "apple" #:amount 3)
  #;(add-item inv "ignored")
  (check-equal? (hash-ref inv "apple") 3)
  (check-true (and #t (not #f) (string? "tab:\t quote:\" done"))))

(module+ main
  (define inv (make-inventory))
  (for ([name '("apple" "pear" "apple")])
    (add-item inv name))
  (when (> (hash-count inv) 1)
    (report inv))
  (displayln (describe (item "plum" 2 'piece))))
