; HELLO8086COM.ASM - a DOS .COM program: prints a line through DOS, one
; character at a time, and ends.
;
;   astarn hello8086com/L          writes HELLO8086COM.MUF and HELLO8086COM.LST
;   lodgen hello8086com /B         writes the raw binary, to be named HELLO.COM
;
; DOS loads a .COM file at offset H'100 of one segment that CS, DS, ES and
; SS all point at.

        .PROC 8086

DOS     = H'21                  ; DOS function call
CONOUT  = 2                     ; print the character in DL
QUIT    = H'4C                  ; end the program with the code in AL

        .LOC H'100
START:  MOV SI,TEXT
        CLD
NEXT:   LODSB                   ; next character; 0 ends the text
        TEST AL,AL
        JZ DONE
        MOV DL,AL
        MOV AH,CONOUT
        INT DOS
        JMP NEXT
DONE:   MOV AX,QUIT*256+0
        INT DOS

TEXT:   .ASCIZ "HELLO FROM TARN 8086 COM<13><10>"
        .START START
