/* strlen and a tiny print routine for x86-64 Linux, AT&T syntax.
   Build with: gcc -c sample.S */
#include <asm/unistd.h>
#define STDOUT 1

# FIXME: strlen reads one byte at a time
        .section .rodata
msg:    .asciz  "Hello, \"world\"\n\t!"
msglen = . - msg
table:  .byte   0x1f, 017, 0b1010, 'A, '\n
        .quad   1234567890, -1
        .balign 16

        .macro SYSCALL3 nr, a, b, c
        movq    $\nr, %rax
        movq    \a, %rdi
        movq    \b, %rsi
        movq    \c, %rdx
        syscall
        .endm

        .text
        .globl  my_strlen
        .type   my_strlen, @function
my_strlen:
        .cfi_startproc
        xorl    %eax, %eax              # length = 0
1:      cmpb    $0, (%rdi,%rax,1)
        je      2f
        incq    %rax
        jmp     1b
2:      ret
        .cfi_endproc
        .size   my_strlen, .-my_strlen

        .globl  main
main:
        .cfi_startproc
        pushq   %rbp
        movq    %rsp, %rbp
        subq    $16, %rsp
        leaq    msg(%rip), %rdi
        call    my_strlen@PLT
        movq    %rax, -8(%rbp)
#ifdef USE_WRITE
        SYSCALL3 __NR_write, $STDOUT, $msg, -8(%rbp)
#else
        leaq    msg(%rip), %rdi
        call    puts@PLT
#endif
        .rept 3
        nop
        .endr
        lock incl counter(%rip); rep movsb
        movsd   .LC0(%rip), %xmm0
        vaddps  %ymm1, %ymm2, %ymm3
        fldt    8(%rsp); fstp %st(1)
        xorl    %eax, %eax
        leave
        ret
        .cfi_endproc

        .data
        .align  8
counter: .long  0
.LC0:   .double 0f2.5e-3
        .section .note.GNU-stack,"",@progbits
