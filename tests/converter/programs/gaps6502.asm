; Code, a table and a buffer apart from each other: the object module has
; three load areas with gaps between them.
        .PROC 6502
        .TITLE Gaps
        .LOC H'1000
START:  LDX #0
COPY:   LDA TABLE,X
        STA BUFFER,X
        INX
        CPX #16
        BNE COPY
        JMP (VECTOR)

        .LOC H'1080
        .CHAP Table
TABLE:  .8 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16
VECTOR: .16 START
        .ASCIZ "LODGEN"

        .LOC H'1200
BUFFER: .FILL.8 40,H'EA
        .ALIGN 16
        .8 H'FF
        .START START
        .END
