; HELLO8051.ASM - sends a greeting through the serial port of an 8051
; (9600 baud from an 11.0592 MHz crystal) and then waits forever.
;
;   astarn hello8051/L     writes HELLO8051.MUF and HELLO8051.LST
;   lodgen hello8051 /I    writes the Intel HEX file hello8051.hex

        .PROC 8051

SCON    = H'98                  ; special function registers
SBUF    = H'99
TMOD    = H'89
TH1     = H'8D
TR1     = H'8E                  ; bit addresses: timer 1 run,
TI      = H'99                  ; transmit done

        .LOC 0
START:  MOV SCON,#H'50          ; mode 1, 8 bits
        MOV TMOD,#H'20          ; timer 1 reloads itself
        MOV TH1,#H'FD           ; 9600 baud
        SETB TR1
        MOV DPTR,#TEXT
NEXT:   CLR A
        MOVC A,@A+DPTR          ; next character; 0 ends the text
        JZ DONE
        ACALL SEND
        INC DPTR
        SJMP NEXT
DONE:   SJMP DONE

SEND:   MOV SBUF,A
WAIT:   JNB TI,WAIT
        CLR TI
        RET

TEXT:   .ASCIZ "HELLO FROM TARN"
        .START START
        .END
