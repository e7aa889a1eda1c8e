; A Z80 routine written with the structured macros of MACROS_LIBZ80.ASM.
; Assemble: astarn MACROS_Z80/L   (the listing shows every expansion)
        .PROC   Z80
        .INS    MACROS_LIBZ80,READONLY
        .LAYOUTMACRO LIST

        .LOC    H'100
; Fills the 16 bytes from H'4000 with 0, then with H'FF when B was 0.
FILL:   LD      HL,H'4000
        LD      C,16
        LOOP
          LD    (HL),0
          INC   HL
          DEC   C
        UNTIL   z
        LD      A,B
        OR      A
        IF      Z
          LD    A,H'FF
        ELSE
          XOR   A
        ENDIF
        RET
        .END
