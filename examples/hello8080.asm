; HELLO8080.ASM - prints a greeting through the CP/M BDOS, one character
; at a time, counts the greetings and returns to the system.
;
;   astarn hello8080/L     writes HELLO8080.MUF and HELLO8080.LST
;   lodgen hello8080 /I    writes the Intel HEX file hello8080.hex

        .PROC 8080

BDOS    = 5                     ; CP/M entry point
CONOUT  = 2                     ; function: print the character in E

        .LOC H'0100
START:  LXI H,TEXT
LOOP:   MOV A,M                 ; next character; 0 ends the text
        ORA A
        JZ DONE
        PUSH H
        MOV E,A
        MVI C,CONOUT
        CALL BDOS
        POP H
        INX H
        JMP LOOP
DONE:   LXI H,COUNT             ; count the greetings in the data area
        INR M
        RET

TEXT:   .ASCIZ "HELLO FROM TARN"
COUNT:  .8 0
        .START START
        .END
