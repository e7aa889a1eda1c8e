; DEMO8.ASM - every DEMO8 instruction form; the comment of each line
; holds the bytes z80asm gives for it. Check with:
;   astarn DEMO8/L/R    then    cmtcheck DEMO8 /N
; Written by tests/processors/gencheck.py; do not edit by hand.

 .PROC DEMO8
 LD A,0                         ; 3E00
 LD A,1                         ; 3E01
 LD A,127                       ; 3E7F
 LD A,128                       ; 3E80
 LD A,255                       ; 3EFF
 .END
