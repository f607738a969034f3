# cython: language_level=3, boundscheck=False, wraparound=False
# distutils: language = c++
"""Fast geometry helpers for point clouds."""

from libc.math cimport sqrt, fabs
from libc.stdlib cimport malloc, free
cimport cython
import numpy as np

DEF MAX_POINTS = 1_000_000

cdef extern from "kdtree.h":
    ctypedef struct kdtree:
        int dims
    kdtree* kd_create(int k) nogil
    void kd_free(kdtree* tree) nogil

ctypedef double real_t

ctypedef fused number:
    int
    double

cdef struct Point:
    double x
    double y

cdef class Cloud:
    """A cloud of 2D points."""
    cdef readonly Py_ssize_t size
    cdef Point* points
    cdef public str name

    def __cinit__(self, Py_ssize_t size, str name="cloud"):
        self.size = size
        self.name = name
        self.points = <Point*> malloc(size * sizeof(Point))
        if self.points == NULL:
            raise MemoryError()

    def __dealloc__(self):
        free(self.points)

    cpdef double centroid_x(self) except? -1:
        cdef Py_ssize_t i
        cdef double total = 0.0
        with nogil:
            for i in range(self.size):
                total += self.points[i].x
        return total / self.size


cdef inline real_t distance(Point a, Point b) noexcept nogil:
    return sqrt((a.x - b.x) ** 2 + (a.y - b.y) ** 2)


@cython.cdivision(True)
def nearest(double[:, ::1] coords not None, double px, double py):
    # TODO: use the kd-tree for large clouds
    cdef Py_ssize_t i, best = -1
    cdef double d, best_d = 1e300
    for i in range(coords.shape[0]):
        d = fabs(coords[i, 0] - px) + fabs(coords[i, 1] - py)
        if d < best_d:
            best, best_d = i, d
    return best, <float>best_d


def total(number[:] values):
    cdef number acc = 0
    for v in values:
        acc += v
    return acc


def describe(obj):
    cdef Cloud c = <Cloud?>obj
    return f"{c.name}: {c.size} points, centre x={c.centroid_x():.2f}"
