#!/usr/bin/env mojo
# matmul.mojo -- a vectorised matrix product with a small benchmark.
# TODO: tile the loops for better cache use.

from algorithm import vectorize, parallelize
from memory import UnsafePointer, memset_zero
from python import Python
import benchmark

alias dtype = DType.float32
alias nelts = simdwidthof[dtype]() * 2
alias TILE: Int = 1_024


@value
struct Matrix[rows: Int, cols: Int]:
    """A row-major matrix of float32 values.

    Args:
        rows: Number of rows.
        cols: Number of columns.
    """

    var data: UnsafePointer[Scalar[dtype]]

    fn __init__(out self):
        self.data = UnsafePointer[Scalar[dtype]].alloc(rows * cols)
        memset_zero(self.data, rows * cols)

    @always_inline
    fn __getitem__(self, y: Int, x: Int) -> Scalar[dtype]:
        return self.load[1](y, x)

    fn load[width: Int](self, y: Int, x: Int) -> SIMD[dtype, width]:
        return self.data.load[width=width](y * cols + x)

    fn store[width: Int](inout self, y: Int, x: Int, value: SIMD[dtype, width]):
        self.data.store(y * cols + x, value)


trait Describable:
    fn describe(self) -> String: ...


fn matmul[M: Int, N: Int, K: Int](
    inout C: Matrix[M, N], A: Matrix[M, K], B: Matrix[K, N]
) raises:
    @parameter
    fn calc_row(m: Int):
        for k in range(K):
            @parameter
            fn dot[width: Int](n: Int):
                C.store(m, n, C.load[width](m, n) + A[m, k] * B.load[width](k, n))
            vectorize[dot, nelts, size=N]()
    parallelize[calc_row](M, M)


def main():
    var ratio: Float64 = 2.5e-3
    var mask = 0xFF_FF
    let bits = 0b1010
    var name: String = "tab:\t quote:\" unicode:\u00e9"
    var raw = r"C:\path\no\escapes"
    var message = """Multi-line
    text with 'quotes'"""
    var count = 0
    while count < 10:
        count += 1
        if count % 3 == 0:
            continue
        elif count > 8:
            break
    try:
        var np = Python.import_module("numpy")
        print(np.arange(15).reshape(3, 5))
    except e:
        print("numpy missing:", e)
    finally:
        print("done {0} {name!r:>10}".format(count, name=name))
    print(ratio, mask, bits, name, raw, message, True and not False, None)
