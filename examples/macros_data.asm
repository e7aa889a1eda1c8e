; Data-table macros; they need no processor description.
; Assemble: astarn MACROS_DATA/L/S   (listing with expansions, symbol file)
        .LAYOUTMACRO LIST

; PSTR label,text: a string with its length in front. The quotes of a
; quoted parameter reference "%1" disappear, so the string's own quotes
; stand outside it.
        .MACRO  PSTR
%1:     .8      LENGTH(%2)
        .ASCII  ""%2""
        .ENDMACRO

; TABLE[.size] label,v1,...,v7: a table of up to 7 values of 8 bits (or
; the size given after a dot), the number of values in front. The values
; given are collected in %V2, their number in %V1 as a sum.
        .MACRO  TABLE.8
        .VARMACRO 1,0
        .VARMACRO 2
        .IF     EMPTY(%2)=FALSE
        .VARMACRO 1,%V1+1
        .VARMACRO 2,%V2,%2
        .ENDIF
        .IF     EMPTY(%3)=FALSE
        .VARMACRO 1,%V1+1
        .VARMACRO 2,%V2,%3
        .ENDIF
        .IF     EMPTY(%4)=FALSE
        .VARMACRO 1,%V1+1
        .VARMACRO 2,%V2,%4
        .ENDIF
        .IF     EMPTY(%5)=FALSE
        .VARMACRO 1,%V1+1
        .VARMACRO 2,%V2,%5
        .ENDIF
        .IF     EMPTY(%6)=FALSE
        .VARMACRO 1,%V1+1
        .VARMACRO 2,%V2,%6
        .ENDIF
        .IF     EMPTY(%7)=FALSE
        .VARMACRO 1,%V1+1
        .VARMACRO 2,%V2,%7
        .ENDIF
        .IF     EMPTY(%8)=FALSE
        .VARMACRO 1,%V1+1
        .VARMACRO 2,%V2,%8
        .ENDIF
%1:     .8      %V1
        .IF     EMPTY(%V2)=TRUE
        .EXITMACRO
        .ENDIF
        .%0     COPY(%V2,2,250)
        .ENDMACRO

; MESSAGE text: numbered messages; MSG_n is the address of message n and
; MSGCOUNT the number of messages so far.
        .MACRO  MESSAGE
MSG_%MC:
        .ASCIZ  ""%1""
MSGCOUNT ==     %MC
        .ENDMACRO

; HEXWORD digits: a 16-bit value written as hex digits, checked first.
        .MACRO  HEXWORD
        .IF     HEX(%1)=TRUE
        .16     16'%1
        .ELSE
        .ERROR  %1 is not a hexadecimal number
        .ENDIF
        .ENDMACRO

        .LOC    H'1000
        PSTR    HELLO,<Hello, world>
        TABLE   PRIMES,2,3,5,7,11,13
        TABLE.16 WORDS,H'1234,H'5678
        TABLE   NONE
        MESSAGE <Disk full>
        MESSAGE <Not found>
        HEXWORD BEEF
        HEXWORD 12AB
        TABLE   GAPS,1,,3
        .END
