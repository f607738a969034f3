C     Newton iteration for the square root, FORTRAN 77 style.
C     NOTE: the label and continuation columns matter here.
      PROGRAM ROOTS
      IMPLICIT NONE
      INTEGER I, N
      PARAMETER (N = 5)
      DOUBLE PRECISION X, R, EPS
      DATA EPS /1.0D-10/
*     a comment with a star
      DO 20 I = 1, N
         X = DBLE(I) * 2.5D0
         R = X
   10    R = 0.5D0 * (R + X / R)
         IF (ABS(R*R - X) .GT. EPS) GOTO 10
         WRITE (*, 100) I, X,
     &                  R
   20 CONTINUE
  100 FORMAT (' step ', I3, ': sqrt(', F8.3, ') = ', F12.8)
      CALL REPORT('done', .TRUE.)
      END

      SUBROUTINE REPORT(MSG, OK)
      CHARACTER*(*) MSG
      LOGICAL OK
c     lower-case comment line
      IF (OK) THEN
         PRINT *, 'Report: ', MSG, ' (it''s fine)'
      ELSE
         STOP 1
      END IF
      RETURN
      END
