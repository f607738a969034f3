;;;; inventory.lisp --- a small inventory system
;;; FIXME: prices should not be floats

(defpackage #:inventory
  (:use #:cl)
  (:export #:make-item #:add-item #:total-value))

(in-package #:inventory)

#|
  Block comments #| nest |# in Common Lisp.
|#

(defparameter *items* (make-hash-table :test #'equal)
  "All items by name.")
(defconstant +max-stock+ 10000)
(defvar *log-stream* *standard-output*)

(defstruct (item (:constructor make-item (name price &optional (count 0))))
  (name "" :type string)
  (price 0.0d0 :type double-float)
  (count 0 :type (integer 0 *)))

(defclass warehouse ()
  ((location :initarg :location :accessor warehouse-location)
   (capacity :initform 500 :reader capacity)))

(define-condition out-of-stock (error)
  ((item :initarg :item :reader out-of-stock-item))
  (:report (lambda (c stream)
             (format stream "~A is out of stock~%" (item-name (out-of-stock-item c))))))

(defgeneric describe-item (item &key verbose))

(defmethod describe-item ((it item) &key (verbose nil))
  (if verbose
      (format nil "~&~10A ~8,2F x~D~%" (item-name it) (item-price it) (item-count it))
      (item-name it)))

(defun add-item (item)
  "Adds ITEM, merging counts with an existing entry."
  (declare (type item item) (optimize (speed 3) (safety 1)))
  (let ((old (gethash (item-name item) *items*)))
    (when (and old (> (+ (item-count old) (item-count item)) +max-stock+))
      (error 'out-of-stock :item item))
    (setf (gethash (item-name item) *items*)
          (if old
              (progn (incf (item-count old) (item-count item)) old)
              item))))

(defun (setf item-discount) (value item)
  (setf (item-price item) (* (item-price item) (- 1 value))))

(defun total-value (&optional (table *items*))
  (loop for it being the hash-values of table
        sum (* (item-price it) (item-count it))))

(defmacro with-logging ((label) &body body)
  `(progn
     (format *log-stream* "~&[~A] start~%" ,label)
     (multiple-value-prog1 (progn ,@body)
       (format *log-stream* "~&[~A] done~%" ,label))))

(defparameter *numbers*
  (list 42 -17 3.14 6.02e23 1.5d0 2/3 #x1F #b1010 #o755 #36rZZ 1. #c(1 2)))
(defparameter *chars* '(#\a #\Space #\Newline #\( #\\))
(defparameter *path* #p"/var/lib/inventory/")
(defparameter *bits* #*10110)

#+sbcl (require :sb-posix)
#-(or sbcl ccl) (error "unsupported implementation")

(defun report ()
  (with-logging ("report")
    (dolist (name (sort (loop for k being the hash-keys of *items* collect k) #'string<))
      (handler-case (princ (describe-item (gethash name *items*) :verbose t))
        (error (e) (format t "failed: ~A~%" e))))
    (mapcar #'item-name (remove-if-not #'plusp (list 1 2) :key #'identity))
    (cl:print (uiop:getenv "HOME"))
    (values (total-value) 'done |odd symbol|)))
