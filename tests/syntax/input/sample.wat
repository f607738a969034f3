;; sample.wat -- a tiny string library and a factorial, with WASI output
;; wat2wasm sample.wat -o sample.wasm
(module $strings
  (; Imports come first.
     (; Block comments nest. ;)
     TODO: import fd_read too ;)
  (import "wasi_snapshot_preview1" "fd_write"
    (func $fd_write (param i32 i32 i32 i32) (result i32)))

  (type $binop (func (param i32 i32) (result i32)))
  (memory $mem (export "memory") 1 16)
  (table 2 funcref)
  (global $heap (mut i32) (i32.const 0x1_000))
  (global $pi f64 (f64.const 3.141_592_653_589_793))
  (global $nan f32 (f32.const nan:0x200000))
  (global $big i64 (i64.const -9_223_372_036_854_775_808))
  (data (i32.const 8) "Hello, \"wasm\"!\n\00\u{1F600}")
  (elem (i32.const 0) $add $fac)

  ;; i32 add, flat style
  (func $add (type $binop)
    local.get 0
    local.get 1
    i32.add)

  ;; recursive factorial, folded style
  (func $fac (export "fac") (param $n i64) (result i64)
    (if (result i64) (i64.eqz (local.get $n))
      (then (i64.const 1))
      (else
        (i64.mul
          (local.get $n)
          (call $fac (i64.sub (local.get $n) (i64.const 1)))))))

  (func $strlen (param $p i32) (result i32)
    (local $len i32)
    (block $done
      (loop $next
        (br_if $done (i32.eqz (i32.load8_u offset=0 align=1
                                 (i32.add (local.get $p) (local.get $len)))))
        (local.set $len (i32.add (local.get $len) (i32.const 1)))
        (br $next)))
    local.get $len)

  (func $simd (param v128) (result v128)
    (f32x4.mul (local.get 0) (v128.const f32x4 1.5 2.0 -inf 0x1.8p3)))

  (func $dispatch (param $i i32) (result i32)
    (call_indirect (type $binop) (i32.const 2) (i32.const 3) (local.get $i))
    (select (i32.const 1) (i32.const 2) (i32.const 0))
    drop
    (memory.grow (i32.const 1))
    drop
    (ref.is_null (ref.func $add))
    (if (then unreachable))
    (return (i32.const -1)))

  (func (export "_start")
    (drop (call $fd_write (i32.const 1) (i32.const 0) (i32.const 1) (i32.const 20)))
    (@custom "note" "an annotation"))

  (start $main-init)
  (func $main-init nop)
)

(assert_return (invoke "fac" (i64.const 5)) (i64.const 120))
(assert_trap (invoke "div_s" (i32.const 1) (i32.const 0)) "integer divide by zero")
(assert_invalid (module (func (result i32) (i64.const 0))) "type mismatch")
