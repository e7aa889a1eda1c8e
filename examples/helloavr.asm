; HELLOAVR.ASM - sends a greeting through the first serial port of an
; ATmega128 (9600 baud at 8 MHz), then sleeps. The text lies in program
; memory, read byte by byte with LPM: program addresses count 16-bit words,
; LPM counts bytes, hence TEXT*2.
;
;   astarn helloavr/L      writes HELLOAVR.MUF and HELLOAVR.LST
;   lodgen helloavr /I     writes helloavr.hex, byte addresses as programmers expect

        .PROC AVR

UBRR0L  = H'09                  ; I/O addresses of the first USART
UCSR0B  = H'0A
UCSR0A  = H'0B
UDR0    = H'0C
TXEN0   = 3                     ; UCSR0B: transmitter on
UDRE0   = 5                     ; UCSR0A: data register empty
SPL     = H'3D                  ; stack pointer
SPH     = H'3E
RAMEND  = H'10FF

        .LOC 0
        JMP START               ; reset vector: interrupts stay off, so the
                                ; program goes on where the next vectors lie
START:  LDI R16,.LOW8. RAMEND
        OUT SPL,R16
        LDI R16,.HIGH8. RAMEND
        OUT SPH,R16
        LDI R16,51              ; 8 MHz / (16 * 9600) - 1
        OUT UBRR0L,R16
        LDI R16,1 .SL. TXEN0
        OUT UCSR0B,R16
        LDI R30,.LOW8. (TEXT*2) ; Z: the text's byte address
        LDI R31,.HIGH8. (TEXT*2)
NEXT:   LPM R16,Z+
        TST R16                 ; 0 ends the text
        BREQ DONE
        RCALL SEND
        RJMP NEXT
DONE:   SLEEP
        RJMP DONE

SEND:   SBIS UCSR0A,UDRE0       ; wait until the data register is empty
        RJMP SEND
        OUT UDR0,R16
        RET

TEXT:   .ASCIZE "HELLO FROM TARN AVR<13><10>"
        .START START
