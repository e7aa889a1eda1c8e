; HELLO_Z80.ASM - prints a greeting through the CP/M BDOS, one character
; at a time, and returns to the system.
;
;   astarn hello_z80/L     writes HELLO_Z80.MUF and HELLO_Z80.LST

        .PROC Z80

BDOS    = 5                     ; CP/M entry point
CONOUT  = 2                     ; function: print the character in E

        .LOC H'0100
START:  LD HL,TEXT
LOOP:   LD A,(HL)               ; next character; 0 ends the text
        OR A
        JR Z,DONE
        PUSH HL
        LD E,A
        LD C,CONOUT
        CALL BDOS
        POP HL
        INC HL
        JR LOOP
DONE:   LD IX,COUNT             ; count the greetings in the data area
        INC (IX+0)
        RET

TEXT:   .ASCIZ "HELLO FROM TARN"
COUNT:  .8 0
        .START START
        .END
