; Structured-programming macros for the Z80: IF/ELSE/ENDIF and LOOP/UNTIL,
; the same block stack as MACROS_LIB.ASM (6502); only the jumps differ.
; Conditions are the Z80 flag tests Z NZ C NC PO PE P M, in any case.

; BRANCHNOT cond,target: jump to target when cond does not hold.
        .MACRO  BRANCHNOT
        .VARMACRO 9,UPCASE(%1)
        .IF     %V9=Z
        JP      NZ,%2
        .EXITMACRO
        .ENDIF
        .IF     %V9=NZ
        JP      Z,%2
        .EXITMACRO
        .ENDIF
        .IF     %V9=C
        JP      NC,%2
        .EXITMACRO
        .ENDIF
        .IF     %V9=NC
        JP      C,%2
        .EXITMACRO
        .ENDIF
        .IF     %V9=PO
        JP      PE,%2
        .EXITMACRO
        .ENDIF
        .IF     %V9=PE
        JP      PO,%2
        .EXITMACRO
        .ENDIF
        .IF     %V9=P
        JP      M,%2
        .EXITMACRO
        .ENDIF
        .IF     %V9=M
        JP      P,%2
        .EXITMACRO
        .ENDIF
        .ERROR  condition %1 is not one of Z NZ C NC PO PE P M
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
        JP      L_%V8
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
