;; A tiny task tracker.  TODO: persist tasks to disk
(ns tracker.core
  (:require [clojure.string :as str]
            [clojure.set :refer [union]])
  (:import (java.time Instant)
           [java.util UUID]))

(def ^:dynamic *verbose* false)
(def ^:private max-tasks 1000)
(defonce state (atom {:tasks {} :next-id 1}))

(defrecord Task [id title done? tags])

(defprotocol Describable
  (describe [this] "One-line description."))

(extend-type Task
  Describable
  (describe [{:keys [id title done?]}]
    (format "#%d %-20s %s" id title (if done? "[x]" "[ ]"))))

(defn- next-id!
  "Takes the next task id."
  []
  (let [id (:next-id @state)]
    (swap! state update :next-id inc)
    id))

(defn add-task
  "Adds a task and returns it."
  [title & {:keys [tags] :or {tags #{}}}]
  {:pre [(string? title) (not (str/blank? title))]}
  (when (>= (count (:tasks @state)) max-tasks)
    (throw (ex-info "Too many tasks" {:limit max-tasks})))
  (let [task (->Task (next-id!) title false (set tags))]
    (swap! state assoc-in [:tasks (:id task)] task)
    task))

(defn complete [id]
  (swap! state update-in [:tasks id] assoc :done? true))

(defmulti priority (fn [task] (count (:tags task))))
(defmethod priority 0 [_] :low)
(defmethod priority :default [_] :high)

(defmacro with-timing [label & body]
  `(let [start# (System/nanoTime)
         result# (do ~@body)]
     (println ~label (/ (- (System/nanoTime) start#) 1e6) "ms")
     result#))

(def numbers [42 -7 3.14 6.02e23 1/3 0x1F 017 2r1010 36rZZ 42N 1.5M ##Inf])
(def chars [\a \newline \space \u00E9 \( \\])
(def pattern #"^task-(\d+)\s*$")
(def when-created #inst "2024-01-15T10:00:00Z")
(def ns-map #:task{:id 1 :title "x"})
(def platform #?(:clj "JVM" :cljs "JS"))

#_(this form is ignored
   (including [nested forms]) "and strings")

(defn summary []
  (with-timing "summary"
    (->> (vals (:tasks @state))
         (filter (complement :done?))
         (map describe)
         (str/join \newline))))

(defn -main [& args]
  (doseq [title (or (seq args) ["write docs" "fix bug"])]
    (add-task title :tags [:work]))
  (complete 1)
  (binding [*verbose* true]
    (cond
      (empty? (:tasks @state)) (println "nothing to do")
      :else (println (summary))))
  (.toString (UUID/randomUUID))
  (Instant/now)
  (loop [i 0]
    (when (< i 3)
      (recur (inc i))))
  (map #(* % %2) [1 2] [3 4]))
