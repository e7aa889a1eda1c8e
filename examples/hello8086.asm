; HELLO8086.ASM - a DOS .EXE: prints a line through DOS, with its text in a
; data segment of its own and the printing done by a far procedure in a
; second code segment, reached through a far pointer relocated at run time.
;
;   astarn hello8086/L             writes HELLO8086.MUF and HELLO8086.LST
;   lodgen hello8086 3/E 100/S     writes HELLO8086.EXE: code, then 256 bytes of stack
;
; lodgen writes no relocation entries: the program adds its own load
; segment (CS at the start, as the image begins at CS:0) to the segment
; numbers it holds, which count paragraphs from the start of the image.

        .PROC 8086

DOS     = H'21                  ; DOS function call
PRINT   = 9                     ; print the text at DS:DX up to "$"
QUIT    = H'4C                  ; end the program with the code in AL

        .LOC 0
START:  MOV AX,CS
        ADD AX,DATA/16          ; the data segment, relocated
        MOV DS,AX
        MOV AX,CS
        ADD [SHOWSEG-DATA],AX   ; relocate the far pointer's segment
        CALL FAR [SHOWPTR-DATA]
        MOV AX,QUIT*256+0
        INT DOS

        .ALIGN 16
SHOW:                           ; second code segment: prints the text at DS:0
        MOV DX,TEXT-DATA
        MOV AH,PRINT
        INT DOS
        RETF

        .ALIGN 16
DATA:                           ; the data segment
TEXT:   .ASCII "HELLO FROM TARN 8086<13><10>$"
SHOWPTR: .16 SHOW-SHOW          ; far pointer: offset, then segment
SHOWSEG: .16 SHOW/16
        .START START
