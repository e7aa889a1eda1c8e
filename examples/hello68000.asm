; HELLO68000.ASM - an Atari ST program: prints a line through GEMDOS and
; ends. The TOS program file lodgen writes has no relocation table, so the
; program refers to its text only relative to the program counter.
;
;   astarn hello68000/L     writes HELLO68000.MUF and HELLO68000.LST
;   lodgen hello68000 /T    writes the TOS program HELLO68000.TOS

        .PROC 68000

GEMDOS  = 1                     ; TRAP number of the GEMDOS calls
CCONWS  = 9                     ; print the text at the address on the stack
PTERM0  = 0                     ; end the program

        .LOC 0
START:  PEA TEXT(PC)
        MOVE.W #CCONWS,-(SP)
        TRAP #GEMDOS
        ADDQ.L #6,SP            ; drop the two arguments
        MOVE.W #PTERM0,-(SP)
        TRAP #GEMDOS

TEXT:   .ASCIZ "HELLO FROM TARN 68000<13><10>"
        .START START
