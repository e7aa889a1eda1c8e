; A program at address 0 with a reserved block in the middle and more
; than one 64-byte stretch of code.
        .PROC Z80
        .LOC 0
START:  LD SP,STACK
        LD HL,MESSAGE
        LD DE,BUFFER
        LD BC,12
        LDIR
        CALL WORK
        HALT
WORK:   LD B,100
AGAIN:  LD A,B
        ADD A,(IX+3)
        LD (IY-2),A
        DJNZ AGAIN
        RET
BUFFER: .BLK.8 32
MESSAGE: .ASCII "Hello, TOS!"
        .8 0
        .FILL.8 77,H'C9
STACK:  .16 H'1234,H'5678
        .8 1
        .START START
        .END
