| The exception vectors, the way into C, and the pictures.

        .section .vectors, "a"
        .long   stack_top, reset
        .fill   26, 4, 0
        .long   on_h_interrupt, 0, on_v_interrupt       | levels 4 to 6
        .org    0x400

        .text
        .globl  reset
reset:  lea     0xFF0000, %a0
        moveq   #0, %d0
        move.w  #0x10000 / 4 - 1, %d1
1:      move.l  %d0, (%a0)+
        dbra    %d1, 1b
        jmp     main

        .section .rodata
        .globl  art
        .balign 2
art:    .incbin "art.bin"
