; Hello world and a vectorised sum for x86-64 Linux (NASM syntax).
; Build: nasm -f elf64 sample.asm && ld -o sample sample.o
; TODO: handle a partial last block in sum_floats

%include "macros.inc"
%define SYS_WRITE   1
%define SYS_EXIT    60
%define STRUCT_SIZE(n) ((n) * 16)
%assign counter 0

BUFSIZE     equ 4096
STDOUT      equ 1

%macro syscall3 4
        mov     eax, %1
        mov     rdi, %2
        lea     rsi, [rel %3]
        mov     edx, %4
        syscall
%endmacro

%macro clear 1-*
  %rep %0
        xor     %1, %1
    %rotate 1
  %endrep
%endmacro

struc point
    .x:     resd 1
    .y:     resd 1
endstruc

        default rel
        bits    64
        cpu     x64

section .data
msg:        db  "Hello, world!", 10, 0
msglen      equ $ - msg
path        db  'C:\temp\', 0               ; no escapes in single quotes
greeting:   db  `tab\there\n\x41\u263a`, 0
masks:      dd  0x1F, 1Fh, $1F, 0h1f        ; four spellings of 31
flags:      db  0b1010_0101, 1010b, 1010y, 17q, 0o17, 0d99, 99d
pi:         dq  3.141592653589793, 1.e10, 1.5e-3, 0x1.8p3
inf:        dd  __?Infinity?__, __float32__(2.5)
origin:
    istruc point
        at point.x, dd 0
        at point.y, dd 0
    iend

section .bss
buffer:     resb BUFSIZE
align 16
vec:        resd 8

section .text
global _start
extern printf

_start:
        syscall3 SYS_WRITE, STDOUT, msg, msglen
        clear   rax, rbx, rcx
.loop:  cmp     byte [buffer + rcx], 0
        je      .done
        inc     rcx
        cmp     rcx, BUFSIZE
        jb      .loop
.done:
        lock xadd dword [counter_var], eax
        rep movsb
        movzx   eax, word [rsi+rcx*2+8]
        mov     qword [rsp - 8], -1
        shl     rax, 4
        call    sum_floats
        mov     edi, eax
        mov     eax, SYS_EXIT
        syscall

; sum_floats: rdi = pointer to floats, rsi = count (a multiple of 16)
sum_floats:
        push    rbp
        mov     rbp, rsp
        vxorps  zmm0, zmm0, zmm0
..@top: vaddps  zmm0{k1}{z}, zmm0, [rdi]
        vbroadcastss zmm1, dword [rdi]{1to16}
        vfmadd231ps ymm2, ymm3, ymm4
        add     rdi, 64
        sub     rsi, 16
        jnz     ..@top
        vextractf32x4 xmm1, zmm0, 1
        vzeroupper
        fld     st0
        fstp    tword [rbp - 16]
        pop     rbp
        ret

%if __?BITS?__ = 64
  %ifdef DEBUG
        int3
  %else
        nop
  %endif
%elif __BITS__ == 32
        pushad
%endif

%%unused: jmp far [ebx]
counter_var dd 0
times 510-($-$$) db 0
        dw 0xAA55
