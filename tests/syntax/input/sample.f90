! Heat diffusion on a 1-D rod, explicit finite differences.
! TODO: switch to an implicit scheme for large time steps.
#include "config.h"
module heat_solver
  use, intrinsic :: iso_fortran_env, only: dp => real64, int64
  use omp_lib
  implicit none
  private
  public :: rod_t, init_rod, step, total_energy

  real(dp), parameter :: PI = 3.141592653589793_dp
  real(dp), parameter :: ALPHA = 1.5e-4_dp, TINY_VALUE = 1.0d-12
  integer, parameter :: MAX_STEPS = 100000
  integer(int64), parameter :: MASK = int(Z'7FFF', int64)

  type, public :: rod_t
    integer :: n = 0
    real(dp) :: dx = 0.0_dp
    real(dp), allocatable :: u(:)
    logical :: verbose = .false.
  contains
    procedure :: energy => total_energy
  end type rod_t

  interface operator(.dot.)
    module procedure dot_rods
  end interface

contains

  subroutine init_rod(rod, n, length)
    type(rod_t), intent(inout) :: rod
    integer, intent(in) :: n
    real(dp), intent(in), optional :: length
    integer :: i
    real(dp) :: l

    l = 1.0_dp
    if (present(length)) l = length
    rod%n = n
    rod%dx = l / real(n - 1, dp)
    allocate(rod%u(n))
    do i = 1, n
      rod%u(i) = sin(PI * real(i - 1, dp) * rod%dx / l)
    end do
  end subroutine init_rod

  pure function total_energy(rod) result(e)
    class(rod_t), intent(in) :: rod
    real(dp) :: e
    e = sum(rod%u**2) * rod%dx
  end function total_energy

  real(dp) function dot_rods(a, b)
    type(rod_t), intent(in) :: a, b
    dot_rods = dot_product(a%u, b%u)
  end function

  subroutine step(rod, dt, ierr)
    type(rod_t), intent(inout) :: rod
    real(dp), intent(in) :: dt
    integer, intent(out) :: ierr
    real(dp), allocatable :: next(:)
    real(dp) :: r
    integer :: i

    ierr = 0
    r = ALPHA * dt / rod%dx**2
    if (r > 0.5_dp .or. rod%n < 3) then
      ierr = 1
      return
    else if (r < TINY_VALUE) then
      ierr = 2
    else
      continue
    end if

    allocate(next, mold=rod%u)
    !$omp parallel do private(i) &
    !$omp shared(rod, next, r)
    do i = 2, rod%n - 1
      next(i) = rod%u(i) + r * (rod%u(i+1) - 2.0_dp*rod%u(i) + rod%u(i-1))
    end do
    !$omp end parallel do
    next(1) = 0.0_dp; next(rod%n) = 0.0_dp
    call move_alloc(next, rod%u)
  end subroutine step

end module heat_solver

program diffuse
  use heat_solver
  implicit none
  type(rod_t) :: rod
  integer :: it, ierr
  character(len=*), parameter :: fmt = '(a, i6, a, es12.4)'

  call init_rod(rod, 101)
  outer: do it = 1, 500
    call step(rod, 0.01d0, ierr)
    if (ierr /= 0) exit outer
    select case (mod(it, 100))
    case (0)
      write(*, fmt) 'step ', it, ' energy ', rod%energy()
    case default
      cycle
    end select
  end do outer
  print *, "done: it''s ""finished""", &
           'after ', it - 1, ' steps'
  print *, 'a long message that is continued &
           &on the next line'
end program diffuse
