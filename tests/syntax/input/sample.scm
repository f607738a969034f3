;;; queue.scm -- a functional queue and a small bank simulation (R7RS)
;; TODO: add a priority queue

(define-library (bank queue)
  (export make-queue queue-push queue-pop queue-empty?)
  (import (scheme base) (scheme write)))

#| Block comments
   #| nest |#
   in Scheme. |#

(define-record-type queue
  (%make-queue front back)
  queue?
  (front queue-front)
  (back queue-back))

(define (make-queue) (%make-queue '() '()))

(define (queue-empty? q)
  (and (null? (queue-front q)) (null? (queue-back q))))

(define (queue-push q x)
  (%make-queue (queue-front q) (cons x (queue-back q))))

(define (queue-pop q)
  (cond
    ((queue-empty? q) (error "queue-pop: empty queue" q))
    ((null? (queue-front q))
     (queue-pop (%make-queue (reverse (queue-back q)) '())))
    (else
     (values (car (queue-front q))
             (%make-queue (cdr (queue-front q)) (queue-back q))))))

(define interest-rate 0.035)
(define numbers (list 42 -7 3.14 1e10 6.02e23 1/3 #x1F #b1011 #o755 #e1.5 +inf.0 -nan.0 1+2i))
(define chars (list #\a #\space #\newline #\x41 #\())
(define flags (vector #t #f #true #false))
(define bytes #u8(1 2 255))

(define-syntax swap!
  (syntax-rules ()
    ((_ a b)
     (let ((tmp a))
       (set! a b)
       (set! b tmp)))))

(define (apply-interest balance years)
  (let loop ((b balance) (n years))
    (if (zero? n)
        b
        (loop (* b (+ 1 interest-rate)) (- n 1)))))

(define (summarize accounts)
  (let* ((total (fold-left + 0 (map cdr accounts)))
         (names (map car accounts)))
    (for-each
     (lambda (name)
       (display (string-append "account: " name "\n")))
     names)
    #;(display "this datum is commented out")
    (display "total:\t")
    (write total)
    (newline)
    total))

(define greeting "Tab:\t quote:\" hex:\x41; and a long \
                  line")

(define (safe-div a b)
  (call-with-current-continuation
   (lambda (k)
     (with-exception-handler
      (lambda (e) (k 'division-error))
      (lambda () (/ a b))))))

(let-values (((q r) (floor/ 17 5)))
  (display (list q r)))

(summarize '(("alice" . 100) ("bob" . 250)))
(apply-interest 1000 `(,(+ 1 2) ,@(list 3)))
