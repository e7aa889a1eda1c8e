; Structured-programming macros for the 6502: IF/ELSE/ENDIF and
; LOOP/UNTIL/WHILE, built from macro variables, text functions and
; ".IF text=text" comparisons.
;
; The open blocks are kept as a stack in macro variable 0: every entry is
; a four-character block name and a comma, the innermost first, e.g.
; "E2__,I1__,". A block name is the letter of the macro that opened it and
; that macro's call count (%MC), so every name is new; the labels of a
; block are "L_" followed by its name.
;
;       IF EQ           ; the block runs when the condition holds
;         ...
;       ELSE
;         ...
;       ENDIF
;
;       LOOP
;         ...
;       UNTIL NE        ; back to LOOP while the condition does not hold
;
; Conditions are the 6502 flag tests EQ NE CS CC MI PL VS VC, in any case.

; BRANCHNOT cond,target: branch to target when cond does not hold.
        .MACRO  BRANCHNOT
        .VARMACRO 9,UPCASE(%1)
        .IF     %V9=EQ
        BNE     %2
        .EXITMACRO
        .ENDIF
        .IF     %V9=NE
        BEQ     %2
        .EXITMACRO
        .ENDIF
        .IF     %V9=CS
        BCC     %2
        .EXITMACRO
        .ENDIF
        .IF     %V9=CC
        BCS     %2
        .EXITMACRO
        .ENDIF
        .IF     %V9=MI
        BPL     %2
        .EXITMACRO
        .ENDIF
        .IF     %V9=PL
        BMI     %2
        .EXITMACRO
        .ENDIF
        .IF     %V9=VS
        BVC     %2
        .EXITMACRO
        .ENDIF
        .IF     %V9=VC
        BVS     %2
        .EXITMACRO
        .ENDIF
        .ERROR  condition %1 is not one of EQ NE CS CC MI PL VS VC
        .ENDMACRO

; PUSHBLOCK letter: a new block name in %V8, pushed on the stack.
        .MACRO  PUSHBLOCK
        .VARMACRO 8,%1___
        .VARMACRO 8,COPY(%V8,1,4)
        .VARMACRO 0,%V8,%V0
        .ENDMACRO

; POPBLOCK: the innermost block name into %V7, taken off the stack.
        .MACRO  POPBLOCK
        .IF     EMPTY(%V0)=TRUE
        .ERROR  no open block
        .EXITMACRO
        .ENDIF
        .VARMACRO 7,COPY(%V0,1,4)
        .VARMACRO 0,COPY(%V0,6,250)
        .ENDMACRO

        .MACRO  IF
        PUSHBLOCK I%MC
        BRANCHNOT %1,L_%V8
        .ENDMACRO

        .MACRO  ELSE
        POPBLOCK
        PUSHBLOCK E%MC
        JMP     L_%V8
L_%V7:
        .ENDMACRO

        .MACRO  ENDIF
        POPBLOCK
L_%V7:
        .ENDMACRO

        .MACRO  LOOP
        PUSHBLOCK R%MC
L_%V8:
        .ENDMACRO

        .MACRO  UNTIL
        POPBLOCK
        BRANCHNOT %1,L_%V7
        .ENDMACRO
