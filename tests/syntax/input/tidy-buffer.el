;;; tidy-buffer.el --- Keep buffers tidy  -*- lexical-binding: t; -*-

;; Copyright (C) 2024 Lexora project
;; Keywords: convenience, whitespace

;;; Commentary:

;; Removes trailing whitespace and collapses blank lines on save.
;; TODO: respect `tidy-buffer-ignored-modes' in indirect buffers.

;;; Code:

(require 'cl-lib)
(eval-when-compile (require 'subr-x))

(defgroup tidy-buffer nil
  "Keep buffers tidy."
  :group 'convenience
  :prefix "tidy-buffer-")

(defcustom tidy-buffer-max-blank-lines 2
  "Number of consecutive blank lines to keep."
  :type 'integer)

(defvar tidy-buffer-ignored-modes '(markdown-mode org-mode)
  "Major modes in which \\[tidy-buffer-now] does nothing.")

(defconst tidy-buffer--version "1.2.0")
(defvar *tidy-buffer-debug* nil)

(cl-defstruct (tidy-buffer-stats (:constructor tidy-buffer-stats-create))
  (lines 0 :type integer)
  (spaces 0))

;;;###autoload
(defun tidy-buffer-now (&optional verbose)
  "Tidy the current buffer.
With VERBOSE, report what changed in the echo area.
See `tidy-buffer-max-blank-lines' and \\{tidy-buffer-mode-map}."
  (interactive "P")
  (unless (memq major-mode tidy-buffer-ignored-modes)
    (let ((stats (tidy-buffer-stats-create))
          (limit (1+ tidy-buffer-max-blank-lines)))
      (save-excursion
        (goto-char (point-min))
        (while (re-search-forward "[ \t]+$" nil t)
          (cl-incf (tidy-buffer-stats-spaces stats) (- (match-end 0) (match-beginning 0)))
          (replace-match ""))
        (goto-char (point-min))
        (while (re-search-forward (format "\n\\{%d,\\}" (1+ limit)) nil t)
          (replace-match (make-string limit ?\n))
          (cl-incf (tidy-buffer-stats-lines stats))))
      (when verbose
        (message "Tidied: %d spaces, %d blank runs"
                 (tidy-buffer-stats-spaces stats)
                 (tidy-buffer-stats-lines stats)))
      stats)))

(defun tidy-buffer--describe-key (key)
  "Return a readable name for KEY, a character like ?\\C-c."
  (pcase key
    (?\C-c "C-c")
    (?\M-x "M-x")
    (?\^I "TAB")
    ((pred characterp) (string key))
    (_ (error "Not a key: %S" key))))

(defvar-keymap tidy-buffer-mode-map
  "C-c t" #'tidy-buffer-now)

;;;###autoload
(define-minor-mode tidy-buffer-mode
  "Tidy buffers before saving."
  :lighter " Tidy"
  :global nil
  (if tidy-buffer-mode
      (add-hook 'before-save-hook #'tidy-buffer-now nil t)
    (remove-hook 'before-save-hook #'tidy-buffer-now t)))

(defun tidy-buffer--numbers ()
  (list 42 -7 +3 1. 1.5 .25 6.02e23 1.0e+INF 0.0e+NaN #x2A #o52 #b101010 #24r1k
        [1 2 3] `(a ,(+ 1 2) ,@(list 4 5)) "tab:\t bell:\a \x41\ \N{SNOWMAN}"))

(ert-deftest tidy-buffer-test-keys ()
  (should (equal (tidy-buffer--describe-key ?\C-c) "C-c"))
  (condition-case err
      (tidy-buffer--describe-key 'foo)
    (error (should (stringp (cadr err))))))

(provide 'tidy-buffer)
;;; tidy-buffer.el ends here
