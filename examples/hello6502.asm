; HELLO6502.ASM - prints a greeting through the Apple II monitor's
; character output routine, then returns to the caller.
;
;   astarn hello6502/L     writes hello6502.muf and hello6502.lst

        .PROC 6502
        .PROCSET CMOS           ; STZ, PHX/PLX and BRA are 65C02 instructions

COUT    = H'FDED                ; monitor: print the character in A
PTR     = H'06                  ; zero-page pointer to the text

        .LOC H'0800
START:  PHX
        LDA #.LOW8. TEXT
        STA PTR
        LDA #.HIGH8. TEXT
        STA PTR+1
        LDY #0
LOOP:   LDA (PTR),Y             ; next character; 0 ends the text
        BEQ DONE
        ORA #H'80               ; the Apple II shows characters with bit 7 set
        JSR COUT
        INY
        BRA LOOP
DONE:   STZ PTR
        PLX
        RTS

TEXT:   .ASCIZ "HELLO FROM TARN"
        .START START
        .END
