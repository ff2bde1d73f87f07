# The plain run of the frame step (see PlainRun.h) in x87 code, for x86-64
# Linux. Each rounding is the one the portable loop makes, on the same values:
# the FPU works in extended precision, rounding to nearest, as for the C++.
# The gain is in what the compiler does not do: vy's zero test and the mark
# move in integer registers, no branch on a pixel change, and the 80-bit
# loads and stores, which cost most here, each once. Loading the 80-bit
# values through their integer parts (fild of the significand, times the
# power of two) is faster on one thread but slower on two, where the
# sweeps run: the two threads share the core's units.
#
# int32_t kolvane_step_plain_run_x87(TElectron* electrons, int32_t first,
#     int32_t end, const PlainRunLimits* limits, MarkMove* moves,
#     PlainRunResult* result)
#
# rdi the electron being stepped, eax its slot, edx end, rcx limits,
# r8 where the next mark move goes, ebx the electron's region, r12d the last
# stepped one's, r13d the last stepped outside the gap's; the x87 stack is
# shown after each line, top first, with dV the accelerating field's. A
# break leaves the electron untouched and pops what is on the stack at that
# point.

# TElectron
.set X, 0
.set Y, 16
.set VX, 32
.set VY, 48
.set DRAWN, 64
.set FLASH, 72
.set GRID_PASSED, 73
.set ELECTRON, 80
# PlainRunLimits, with its deltaV by region
.set DELTA_V, 0
.set TIME_STEP, 48
.set GAP_BELOW, 64
.set GAP_ABOVE, 72
.set RETARDING_BELOW, 80
.set RETARDING_ABOVE, 88
.set EXCITATION_BELOW, 96
.set GRID_BELOW, 104
.set GRID_ABOVE, 112
.set PIXELS_PER_METRE, 120
.set COLUMN_OF_CATHODE, 128
.set SAFE_LEFT, 132
.set SAFE_COLUMNS, 136
.set SAFE_TOP, 140
.set SAFE_ROWS, 144
# PlainRunResult
.set MOVE_COUNT, 0
.set LAST_REGION, 4
.set FIELD_REGION, 8
# Region
.set GAP, 1
.set RETARDING, 2
# Red zone below the stack pointer: the function calls nothing.
.set SAVED_RESULT, -8
.set SAVED_MOVES, -16
.set COLUMN, -24
.set ROW, -32

    .text
    .globl kolvane_step_plain_run_x87
    .type kolvane_step_plain_run_x87, @function
    .p2align 4
kolvane_step_plain_run_x87:
    .cfi_startproc
    push %rbx
    .cfi_adjust_cfa_offset 8
    .cfi_rel_offset %rbx, 0
    push %r12
    .cfi_adjust_cfa_offset 8
    .cfi_rel_offset %r12, 0
    push %r13
    .cfi_adjust_cfa_offset 8
    .cfi_rel_offset %r13, 0
    mov $GAP, %r12d
    mov $GAP, %r13d
    mov %r9, SAVED_RESULT(%rsp)
    mov %r8, SAVED_MOVES(%rsp)
    mov %esi, %eax
    movslq %esi, %rsi
    lea (%rsi,%rsi,4), %rsi
    shl $4, %rsi
    add %rsi, %rdi
    fldt TIME_STEP(%rcx)          # dt
    fldt DELTA_V(%rcx)            # dV dt
    fldt X(%rdi)                  # x0 dV dt
    cmp %edx, %eax
    jge .Lpop3

    .p2align 4
.Lstep:
    fldl GAP_BELOW(%rcx)
    fcomip %st(1), %st
    jbe .Lbeyond                  # not x0 < gapBelow
    xor %ebx, %ebx
    fldt VX(%rdi)
    fadd %st(2), %st              # vx x0 dV dt
.Lspeed:
    fldt VY(%rdi)                 # vy vx x0 dV dt
    fld %st(1)
    fmul %st(0), %st              # vx*vx vy vx x0 dV dt
    fld %st(1)
    fmul %st(0), %st              # vy*vy vx*vx vy vx x0 dV dt
    faddp %st, %st(1)             # s vy vx x0 dV dt
    fldl EXCITATION_BELOW(%rcx)
    fcomip %st(1), %st
    fstp %st(0)                   # vy vx x0 dV dt
    jb .Lpop5                     # not s <= excitationBelow
    fld %st(1)
    fmul %st(5), %st              # vx*dt vy vx x0 dV dt
    faddp %st, %st(3)             # vy vx x dV dt
    fldt Y(%rdi)                  # Y vy vx x dV dt
    # vy is zero, of either sign, when its significand and exponent are;
    # r9 keeps the answer for the store of y below.
    mov VY(%rdi), %r9
    movzwl VY+8(%rdi), %esi
    and $0x7fff, %esi
    or %rsi, %r9
    jz 1f
    fld %st(1)
    fmul %st(6), %st              # vy*dt Y vy vx x dV dt
    faddp %st, %st(1)             # y vy vx x dV dt
1:  fstp %st(1)                   # y vx x dV dt
    fld %st(2)
    fmull PIXELS_PER_METRE(%rcx)
    fistpll COLUMN(%rsp)
    fld %st(0)
    fmull PIXELS_PER_METRE(%rcx)
    fistpll ROW(%rsp)
    mov COLUMN(%rsp), %esi
    add COLUMN_OF_CATHODE(%rcx), %esi
    mov ROW(%rsp), %r11d
    mov %r11d, %r10d
    shl $32, %r10
    or %rsi, %r10                 # r10 = the new pixel, as DrawnX and DrawnY lie
    cmpb $0, FLASH(%rdi)
    jne .Lflash
.Lsafe:
    sub SAFE_LEFT(%rcx), %esi
    cmp SAFE_COLUMNS(%rcx), %esi
    ja .Lpop5
    sub SAFE_TOP(%rcx), %r11d
    cmp SAFE_ROWS(%rcx), %r11d
    ja .Lpop5
    fldt ELECTRON+X(%rdi)         # nx y vx x dV dt
    cmpb $0, ELECTRON+GRID_PASSED(%rdi)
    jne .Lpassed
    cmpb $1, ELECTRON+FLASH(%rdi)
    ja .Lcommit
    fldl GRID_BELOW(%rcx)
    fcomip %st(1), %st
    jbe .Lpop6                    # not nx < gridBelow
.Lcommit:
    fxch %st(2)                   # vx y nx x dV dt
    fstpt VX(%rdi)                # y nx x dV dt
    fxch %st(2)                   # x nx y dV dt
    fstpt X(%rdi)                 # nx y dV dt
    fxch %st(1)                   # y nx dV dt
    test %r9, %r9
    jz 2f
    fstpt Y(%rdi)                 # nx dV dt
    jmp 3f
2:  fstp %st(0)                   # nx dV dt
    # The move is written always and kept only if the pixel changed.
3:  mov DRAWN(%rdi), %r9
    mov %r9, (%r8)
    mov %r10, 8(%r8)
    mov %r10, DRAWN(%rdi)
    lea 16(%r8), %rsi
    cmp %r9, %r10
    cmovne %rsi, %r8
    mov %ebx, %r12d
    cmp $GAP, %ebx
    cmovne %ebx, %r13d
    add $ELECTRON, %rdi
    add $1, %eax
    cmp %edx, %eax
    jl .Lstep
    jmp .Lpop3

.Lbeyond:                         # x0 dV dt
    fldl RETARDING_ABOVE(%rcx)
    fcomip %st(1), %st
    jp .Lpop3                     # x0 is not a number
    mov $RETARDING, %ebx
    jbe 4f                        # x0 >= retardingAbove
    fldl GAP_ABOVE(%rcx)
    fcomip %st(1), %st
    ja .Lpop3                     # not x0 >= gapAbove
    fldl RETARDING_BELOW(%rcx)
    fcomip %st(1), %st
    jbe .Lpop3                    # not x0 < retardingBelow
    mov $GAP, %ebx
4:  mov %ebx, %esi
    shl $4, %esi
    fldt DELTA_V(%rcx,%rsi)       # the region's deltaV, x0 dV dt
    fldt VX(%rdi)
    faddp %st, %st(1)             # vx x0 dV dt
    jmp .Lspeed

.Lflash:                          # y vx x dV dt
    cmp DRAWN(%rdi), %r10
    jne .Lpop5                    # a flash to draw with the move
    jmp .Lsafe

.Lpassed:                         # nx y vx x dV dt
    fldl GRID_ABOVE(%rcx)
    fld %st(1)
    fcomip %st(1), %st
    fstp %st(0)
    jbe .Lpop6                    # not nx > gridAbove
    jmp .Lcommit

.Lpop6:
    fstp %st(0)
.Lpop5:
    fstp %st(0)
    fstp %st(0)
.Lpop3:
    fstp %st(0)
    fstp %st(0)
    fstp %st(0)
    sub SAVED_MOVES(%rsp), %r8
    shr $4, %r8
    mov SAVED_RESULT(%rsp), %r9
    mov %r8d, MOVE_COUNT(%r9)
    mov %r12d, LAST_REGION(%r9)
    mov %r13d, FIELD_REGION(%r9)
    pop %r13
    .cfi_adjust_cfa_offset -8
    .cfi_restore %r13
    pop %r12
    .cfi_adjust_cfa_offset -8
    .cfi_restore %r12
    pop %rbx
    .cfi_adjust_cfa_offset -8
    .cfi_restore %rbx
    ret
    .cfi_endproc
    .size kolvane_step_plain_run_x87, .-kolvane_step_plain_run_x87

    .section .note.GNU-stack,"",@progbits
