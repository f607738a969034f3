//go:build linux || darwin

// Package cache implements a small LRU cache with an HTTP front end.
package cache

import (
	"container/list"
	"encoding/json"
	"fmt"
	"net/http"
	"sync"
	_ "embed"

	log "github.com/sirupsen/logrus"
)

//go:embed banner.txt
var banner string

const (
	DefaultSize = 1 << 10
	maxKeyLen   = 0xFF
	fileMode    = 0o644
	legacyMode  = 0755
	flags       = 0b_1010_0101
	million     = 1_000_000
	ratio       = 0.75
	epsilon     = 1e-9
	half        = .5
	hexFloat    = 0x1.8p-2
	imaginary   = 2.5i
)

type State int

const (
	Idle State = iota
	Busy
)

// Entry is one cached value.
type Entry[K comparable, V any] struct {
	Key     K         `json:"key"`
	Value   V         `json:"value,omitempty" xml:"value"`
	Expires int64     `json:"-"`
	elem    *list.Element
}

/* Cache is safe for concurrent use.
   TODO: add TTL-based eviction */
type Cache[K comparable, V any] struct {
	mu    sync.Mutex
	size  int
	items map[K]*Entry[K, V]
	order *list.List
}

func New[K comparable, V any](size int) *Cache[K, V] {
	if size <= 0 {
		size = DefaultSize
	}
	return &Cache[K, V]{size: size, items: make(map[K]*Entry[K, V], size), order: list.New()}
}

func (c *Cache[K, V]) Get(key K) (v V, ok bool) {
	c.mu.Lock()
	defer c.mu.Unlock()
	e, ok := c.items[key]
	if !ok {
		return v, false
	}
	c.order.MoveToFront(e.elem)
	return e.Value, true
}

func (c *Cache[K, V]) Put(key K, value V) {
	c.mu.Lock()
	defer c.mu.Unlock()
	if e, ok := c.items[key]; ok {
		e.Value = value
		return
	}
	for len(c.items) >= c.size {
		oldest := c.order.Back()
		delete(c.items, oldest.Value.(K))
		c.order.Remove(oldest)
	}
	c.items[key] = &Entry[K, V]{Key: key, Value: value, elem: c.order.PushFront(key)}
}

func sum(values ...float64) (total float64) {
	for _, v := range values {
		total += v
	}
	return
}

func Handler(c *Cache[string, string]) http.HandlerFunc {
	return func(w http.ResponseWriter, r *http.Request) {
		key := r.URL.Query().Get("key")
		switch {
		case key == "":
			http.Error(w, "missing \"key\"\n", http.StatusBadRequest)
			return
		case len(key) > maxKeyLen:
			fallthrough
		default:
		}
		value, ok := c.Get(key)
		if !ok {
			log.Warnf("miss for %q (%d bytes, %5.1f%% full)", key, len(key), 100*ratio)
			w.WriteHeader(http.StatusNotFound)
			return
		}
		sep, tab, nl := ',', '\t', '\n'
		_ = []rune{sep, tab, nl, '\x41', '\u00e9', '\''}
		pattern := `^[a-z]+\d*$` + "bad \q escape"
		unfinished := "no closing quote
		json.NewEncoder(w).Encode(map[string]any{"key": key, "value": value, "pattern": pattern})
		fmt.Fprintf(w, "%v %+v %#v %T %x %-8s|%08.3f %[1]d\n", value, c.size, ok, r, key, "ok", ratio)
	}
}

func worker(jobs <-chan int, results chan<- int, done chan struct{}) {
	for {
		select {
		case j, ok := <-jobs:
			if !ok {
				close(done)
				return
			}
			results <- j * 2 // FIXME: real work
		case <-done:
			return
		}
	}
}

func init() {
	go func() {
		defer func() {
			if r := recover(); r != nil {
				panic(fmt.Sprintf("recovered: %v", r))
			}
		}()
		fmt.Println(banner, sum(1, 2.5, half), imaginary, hexFloat)
	}()
}
