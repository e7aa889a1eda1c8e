; HELLO6800.ASM - sends a greeting through an MC6850 ACIA at H'8000 and
; counts the greetings in the direct page.
;
;   astarn hello6800/L     writes HELLO6800.MUF and HELLO6800.LST
;   lodgen hello6800 /I    writes the Intel HEX file hello6800.hex

        .PROC 6800

ACIA    = H'8000                ; status (bit 1: ready to send) and control
DATA    = ACIA+1                ; transmit data
COUNT   = H'40                  ; direct page: greetings sent

        .LOC H'1000
START:  LDAA #H'03              ; master reset, then 8 bits, 1 stop, /16
        STAA ACIA
        LDAA #H'15
        STAA ACIA
        LDX #TEXT
NEXT:   LDAA 0,X                ; next character; 0 ends the text
        BEQ DONE
        BSR SEND
        INX
        BRA NEXT
DONE:   INC COUNT               ; INC has no direct form: extended
        LDAA COUNT              ; direct: COUNT is known and below 256
        STAA !COUNT+1           ; "!" forces the extended form
        SWI

SEND:   LDAB ACIA
        BITB #H'02
        BEQ SEND
        STAA DATA
        RTS

TEXT:   .ASCIZ "HELLO FROM TARN"
        .START START
        .END
