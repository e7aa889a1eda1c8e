; A 6502 routine written with the structured macros of MACROS_LIB.ASM.
; Assemble: astarn MACROS_6502/L   (the listing shows every expansion)
        .PROC   6502
        .INS    MACROS_LIB,READONLY
        .LAYOUTMACRO LIST

COUNT   =       H'10
FLAGS   =       H'11

        .LOC    H'200
; Counts down COUNT; sets bit 0 of FLAGS when it reached zero, clears it
; otherwise, and inverts bit 7 of FLAGS on every call.
TICK:   DEC     COUNT
        IF      eq
          LDA   FLAGS
          ORA   #1
        ELSE
          LDA   FLAGS
          AND   #H'FE
        ENDIF
        EOR     #H'80
        STA     FLAGS
        RTS

; Clears the 16 bytes from H'300, last first; nested blocks.
CLEAR:  LDX     #16
        LOOP
          DEX
          LDA   #0
          STA   H'300,X
          CPX   #8
          IF    CS
            NOP
          ENDIF
          CPX   #0
        UNTIL   EQ
        RTS
        .END
