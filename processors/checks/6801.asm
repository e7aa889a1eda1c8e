; 6801.ASM - every Motorola 6801/6803 instruction form; the comment of each line
; holds the bytes crasm gives for it. Check with:
;   astarn 6801/L/R    then    cmtcheck 6801 /N
; Written by tests/processors/gencheck.py; do not edit by hand.

 .PROC 6800
 .PROCSET M6801
L0:
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 NOP                            ; 01
 BRA L0+4                       ; 2080
 BRA L0+132                     ; 20FE
 BRA L0+136                     ; 2000
 BRA L0+143                     ; 2005
 BRA L0+267                     ; 207F
 BHI L0+14                      ; 2280
 BHI L0+142                     ; 22FE
 BHI L0+146                     ; 2200
 BHI L0+153                     ; 2205
 BHI L0+277                     ; 227F
 BLS L0+24                      ; 2380
 BLS L0+152                     ; 23FE
 BLS L0+156                     ; 2300
 BLS L0+163                     ; 2305
 BLS L0+287                     ; 237F
 BCC L0+34                      ; 2480
 BCC L0+162                     ; 24FE
 BCC L0+166                     ; 2400
 BCC L0+173                     ; 2405
 BCC L0+297                     ; 247F
 BCS L0+44                      ; 2580
 BCS L0+172                     ; 25FE
 BCS L0+176                     ; 2500
 BCS L0+183                     ; 2505
 BCS L0+307                     ; 257F
 BNE L0+54                      ; 2680
 BNE L0+182                     ; 26FE
 BNE L0+186                     ; 2600
 BNE L0+193                     ; 2605
 BNE L0+317                     ; 267F
 BEQ L0+64                      ; 2780
 BEQ L0+192                     ; 27FE
 BEQ L0+196                     ; 2700
 BEQ L0+203                     ; 2705
 BEQ L0+327                     ; 277F
 BVC L0+74                      ; 2880
 BVC L0+202                     ; 28FE
 BVC L0+206                     ; 2800
 BVC L0+213                     ; 2805
 BVC L0+337                     ; 287F
 BVS L0+84                      ; 2980
 BVS L0+212                     ; 29FE
 BVS L0+216                     ; 2900
 BVS L0+223                     ; 2905
 BVS L0+347                     ; 297F
 BPL L0+94                      ; 2A80
 BPL L0+222                     ; 2AFE
 BPL L0+226                     ; 2A00
 BPL L0+233                     ; 2A05
 BPL L0+357                     ; 2A7F
 BMI L0+104                     ; 2B80
 BMI L0+232                     ; 2BFE
 BMI L0+236                     ; 2B00
 BMI L0+243                     ; 2B05
 BMI L0+367                     ; 2B7F
 BGE L0+114                     ; 2C80
 BGE L0+242                     ; 2CFE
 BGE L0+246                     ; 2C00
 BGE L0+253                     ; 2C05
 BGE L0+377                     ; 2C7F
 BLT L0+124                     ; 2D80
 BLT L0+252                     ; 2DFE
 BLT L0+256                     ; 2D00
 BLT L0+263                     ; 2D05
 BLT L0+387                     ; 2D7F
 BGT L0+134                     ; 2E80
 BGT L0+262                     ; 2EFE
 BGT L0+266                     ; 2E00
 BGT L0+273                     ; 2E05
 BGT L0+397                     ; 2E7F
 BLE L0+144                     ; 2F80
 BLE L0+272                     ; 2FFE
 BLE L0+276                     ; 2F00
 BLE L0+283                     ; 2F05
 BLE L0+407                     ; 2F7F
 BSR L0+154                     ; 8D80
 BSR L0+282                     ; 8DFE
 BSR L0+286                     ; 8D00
 BSR L0+293                     ; 8D05
 BSR L0+417                     ; 8D7F
 BRN L0+164                     ; 2180
 BRN L0+292                     ; 21FE
 BRN L0+296                     ; 2100
 BRN L0+303                     ; 2105
 BRN L0+427                     ; 217F
 LDAA FWD                       ; B60137
 LDX FWD                        ; FE0137
 JSR FWD                        ; BD0137
 BRA FWD                        ; 2000
FWD: SUBA #0                    ; 8000
 SUBA #1                        ; 8001
 SUBA #127                      ; 807F
 SUBA #128                      ; 8080
 SUBA #255                      ; 80FF
 SUBA 0                         ; 9000
 SUBA 1                         ; 9001
 SUBA 127                       ; 907F
 SUBA 128                       ; 9080
 SUBA 255                       ; 90FF
 SUBA 0,X                       ; A000
 SUBA 1,X                       ; A001
 SUBA 127,X                     ; A07F
 SUBA 128,X                     ; A080
 SUBA 255,X                     ; A0FF
 SUBA 256                       ; B00100
 SUBA 4660                      ; B01234
 SUBA 65535                     ; B0FFFF
 CMPA #0                        ; 8100
 CMPA #1                        ; 8101
 CMPA #127                      ; 817F
 CMPA #128                      ; 8180
 CMPA #255                      ; 81FF
 CMPA 0                         ; 9100
 CMPA 1                         ; 9101
 CMPA 127                       ; 917F
 CMPA 128                       ; 9180
 CMPA 255                       ; 91FF
 CMPA 0,X                       ; A100
 CMPA 1,X                       ; A101
 CMPA 127,X                     ; A17F
 CMPA 128,X                     ; A180
 CMPA 255,X                     ; A1FF
 CMPA 256                       ; B10100
 CMPA 4660                      ; B11234
 CMPA 65535                     ; B1FFFF
 SBCA #0                        ; 8200
 SBCA #1                        ; 8201
 SBCA #127                      ; 827F
 SBCA #128                      ; 8280
 SBCA #255                      ; 82FF
 SBCA 0                         ; 9200
 SBCA 1                         ; 9201
 SBCA 127                       ; 927F
 SBCA 128                       ; 9280
 SBCA 255                       ; 92FF
 SBCA 0,X                       ; A200
 SBCA 1,X                       ; A201
 SBCA 127,X                     ; A27F
 SBCA 128,X                     ; A280
 SBCA 255,X                     ; A2FF
 SBCA 256                       ; B20100
 SBCA 4660                      ; B21234
 SBCA 65535                     ; B2FFFF
 ANDA #0                        ; 8400
 ANDA #1                        ; 8401
 ANDA #127                      ; 847F
 ANDA #128                      ; 8480
 ANDA #255                      ; 84FF
 ANDA 0                         ; 9400
 ANDA 1                         ; 9401
 ANDA 127                       ; 947F
 ANDA 128                       ; 9480
 ANDA 255                       ; 94FF
 ANDA 0,X                       ; A400
 ANDA 1,X                       ; A401
 ANDA 127,X                     ; A47F
 ANDA 128,X                     ; A480
 ANDA 255,X                     ; A4FF
 ANDA 256                       ; B40100
 ANDA 4660                      ; B41234
 ANDA 65535                     ; B4FFFF
 BITA #0                        ; 8500
 BITA #1                        ; 8501
 BITA #127                      ; 857F
 BITA #128                      ; 8580
 BITA #255                      ; 85FF
 BITA 0                         ; 9500
 BITA 1                         ; 9501
 BITA 127                       ; 957F
 BITA 128                       ; 9580
 BITA 255                       ; 95FF
 BITA 0,X                       ; A500
 BITA 1,X                       ; A501
 BITA 127,X                     ; A57F
 BITA 128,X                     ; A580
 BITA 255,X                     ; A5FF
 BITA 256                       ; B50100
 BITA 4660                      ; B51234
 BITA 65535                     ; B5FFFF
 LDAA #0                        ; 8600
 LDAA #1                        ; 8601
 LDAA #127                      ; 867F
 LDAA #128                      ; 8680
 LDAA #255                      ; 86FF
 LDAA 0                         ; 9600
 LDAA 1                         ; 9601
 LDAA 127                       ; 967F
 LDAA 128                       ; 9680
 LDAA 255                       ; 96FF
 LDAA 0,X                       ; A600
 LDAA 1,X                       ; A601
 LDAA 127,X                     ; A67F
 LDAA 128,X                     ; A680
 LDAA 255,X                     ; A6FF
 LDAA 256                       ; B60100
 LDAA 4660                      ; B61234
 LDAA 65535                     ; B6FFFF
 EORA #0                        ; 8800
 EORA #1                        ; 8801
 EORA #127                      ; 887F
 EORA #128                      ; 8880
 EORA #255                      ; 88FF
 EORA 0                         ; 9800
 EORA 1                         ; 9801
 EORA 127                       ; 987F
 EORA 128                       ; 9880
 EORA 255                       ; 98FF
 EORA 0,X                       ; A800
 EORA 1,X                       ; A801
 EORA 127,X                     ; A87F
 EORA 128,X                     ; A880
 EORA 255,X                     ; A8FF
 EORA 256                       ; B80100
 EORA 4660                      ; B81234
 EORA 65535                     ; B8FFFF
 ADCA #0                        ; 8900
 ADCA #1                        ; 8901
 ADCA #127                      ; 897F
 ADCA #128                      ; 8980
 ADCA #255                      ; 89FF
 ADCA 0                         ; 9900
 ADCA 1                         ; 9901
 ADCA 127                       ; 997F
 ADCA 128                       ; 9980
 ADCA 255                       ; 99FF
 ADCA 0,X                       ; A900
 ADCA 1,X                       ; A901
 ADCA 127,X                     ; A97F
 ADCA 128,X                     ; A980
 ADCA 255,X                     ; A9FF
 ADCA 256                       ; B90100
 ADCA 4660                      ; B91234
 ADCA 65535                     ; B9FFFF
 ORAA #0                        ; 8A00
 ORAA #1                        ; 8A01
 ORAA #127                      ; 8A7F
 ORAA #128                      ; 8A80
 ORAA #255                      ; 8AFF
 ORAA 0                         ; 9A00
 ORAA 1                         ; 9A01
 ORAA 127                       ; 9A7F
 ORAA 128                       ; 9A80
 ORAA 255                       ; 9AFF
 ORAA 0,X                       ; AA00
 ORAA 1,X                       ; AA01
 ORAA 127,X                     ; AA7F
 ORAA 128,X                     ; AA80
 ORAA 255,X                     ; AAFF
 ORAA 256                       ; BA0100
 ORAA 4660                      ; BA1234
 ORAA 65535                     ; BAFFFF
 ADDA #0                        ; 8B00
 ADDA #1                        ; 8B01
 ADDA #127                      ; 8B7F
 ADDA #128                      ; 8B80
 ADDA #255                      ; 8BFF
 ADDA 0                         ; 9B00
 ADDA 1                         ; 9B01
 ADDA 127                       ; 9B7F
 ADDA 128                       ; 9B80
 ADDA 255                       ; 9BFF
 ADDA 0,X                       ; AB00
 ADDA 1,X                       ; AB01
 ADDA 127,X                     ; AB7F
 ADDA 128,X                     ; AB80
 ADDA 255,X                     ; ABFF
 ADDA 256                       ; BB0100
 ADDA 4660                      ; BB1234
 ADDA 65535                     ; BBFFFF
 STAA 0                         ; 9700
 STAA 1                         ; 9701
 STAA 127                       ; 977F
 STAA 128                       ; 9780
 STAA 255                       ; 97FF
 STAA 0,X                       ; A700
 STAA 1,X                       ; A701
 STAA 127,X                     ; A77F
 STAA 128,X                     ; A780
 STAA 255,X                     ; A7FF
 STAA 256                       ; B70100
 STAA 4660                      ; B71234
 STAA 65535                     ; B7FFFF
 SUBB #0                        ; C000
 SUBB #1                        ; C001
 SUBB #127                      ; C07F
 SUBB #128                      ; C080
 SUBB #255                      ; C0FF
 SUBB 0                         ; D000
 SUBB 1                         ; D001
 SUBB 127                       ; D07F
 SUBB 128                       ; D080
 SUBB 255                       ; D0FF
 SUBB 0,X                       ; E000
 SUBB 1,X                       ; E001
 SUBB 127,X                     ; E07F
 SUBB 128,X                     ; E080
 SUBB 255,X                     ; E0FF
 SUBB 256                       ; F00100
 SUBB 4660                      ; F01234
 SUBB 65535                     ; F0FFFF
 CMPB #0                        ; C100
 CMPB #1                        ; C101
 CMPB #127                      ; C17F
 CMPB #128                      ; C180
 CMPB #255                      ; C1FF
 CMPB 0                         ; D100
 CMPB 1                         ; D101
 CMPB 127                       ; D17F
 CMPB 128                       ; D180
 CMPB 255                       ; D1FF
 CMPB 0,X                       ; E100
 CMPB 1,X                       ; E101
 CMPB 127,X                     ; E17F
 CMPB 128,X                     ; E180
 CMPB 255,X                     ; E1FF
 CMPB 256                       ; F10100
 CMPB 4660                      ; F11234
 CMPB 65535                     ; F1FFFF
 SBCB #0                        ; C200
 SBCB #1                        ; C201
 SBCB #127                      ; C27F
 SBCB #128                      ; C280
 SBCB #255                      ; C2FF
 SBCB 0                         ; D200
 SBCB 1                         ; D201
 SBCB 127                       ; D27F
 SBCB 128                       ; D280
 SBCB 255                       ; D2FF
 SBCB 0,X                       ; E200
 SBCB 1,X                       ; E201
 SBCB 127,X                     ; E27F
 SBCB 128,X                     ; E280
 SBCB 255,X                     ; E2FF
 SBCB 256                       ; F20100
 SBCB 4660                      ; F21234
 SBCB 65535                     ; F2FFFF
 ANDB #0                        ; C400
 ANDB #1                        ; C401
 ANDB #127                      ; C47F
 ANDB #128                      ; C480
 ANDB #255                      ; C4FF
 ANDB 0                         ; D400
 ANDB 1                         ; D401
 ANDB 127                       ; D47F
 ANDB 128                       ; D480
 ANDB 255                       ; D4FF
 ANDB 0,X                       ; E400
 ANDB 1,X                       ; E401
 ANDB 127,X                     ; E47F
 ANDB 128,X                     ; E480
 ANDB 255,X                     ; E4FF
 ANDB 256                       ; F40100
 ANDB 4660                      ; F41234
 ANDB 65535                     ; F4FFFF
 BITB #0                        ; C500
 BITB #1                        ; C501
 BITB #127                      ; C57F
 BITB #128                      ; C580
 BITB #255                      ; C5FF
 BITB 0                         ; D500
 BITB 1                         ; D501
 BITB 127                       ; D57F
 BITB 128                       ; D580
 BITB 255                       ; D5FF
 BITB 0,X                       ; E500
 BITB 1,X                       ; E501
 BITB 127,X                     ; E57F
 BITB 128,X                     ; E580
 BITB 255,X                     ; E5FF
 BITB 256                       ; F50100
 BITB 4660                      ; F51234
 BITB 65535                     ; F5FFFF
 LDAB #0                        ; C600
 LDAB #1                        ; C601
 LDAB #127                      ; C67F
 LDAB #128                      ; C680
 LDAB #255                      ; C6FF
 LDAB 0                         ; D600
 LDAB 1                         ; D601
 LDAB 127                       ; D67F
 LDAB 128                       ; D680
 LDAB 255                       ; D6FF
 LDAB 0,X                       ; E600
 LDAB 1,X                       ; E601
 LDAB 127,X                     ; E67F
 LDAB 128,X                     ; E680
 LDAB 255,X                     ; E6FF
 LDAB 256                       ; F60100
 LDAB 4660                      ; F61234
 LDAB 65535                     ; F6FFFF
 EORB #0                        ; C800
 EORB #1                        ; C801
 EORB #127                      ; C87F
 EORB #128                      ; C880
 EORB #255                      ; C8FF
 EORB 0                         ; D800
 EORB 1                         ; D801
 EORB 127                       ; D87F
 EORB 128                       ; D880
 EORB 255                       ; D8FF
 EORB 0,X                       ; E800
 EORB 1,X                       ; E801
 EORB 127,X                     ; E87F
 EORB 128,X                     ; E880
 EORB 255,X                     ; E8FF
 EORB 256                       ; F80100
 EORB 4660                      ; F81234
 EORB 65535                     ; F8FFFF
 ADCB #0                        ; C900
 ADCB #1                        ; C901
 ADCB #127                      ; C97F
 ADCB #128                      ; C980
 ADCB #255                      ; C9FF
 ADCB 0                         ; D900
 ADCB 1                         ; D901
 ADCB 127                       ; D97F
 ADCB 128                       ; D980
 ADCB 255                       ; D9FF
 ADCB 0,X                       ; E900
 ADCB 1,X                       ; E901
 ADCB 127,X                     ; E97F
 ADCB 128,X                     ; E980
 ADCB 255,X                     ; E9FF
 ADCB 256                       ; F90100
 ADCB 4660                      ; F91234
 ADCB 65535                     ; F9FFFF
 ORAB #0                        ; CA00
 ORAB #1                        ; CA01
 ORAB #127                      ; CA7F
 ORAB #128                      ; CA80
 ORAB #255                      ; CAFF
 ORAB 0                         ; DA00
 ORAB 1                         ; DA01
 ORAB 127                       ; DA7F
 ORAB 128                       ; DA80
 ORAB 255                       ; DAFF
 ORAB 0,X                       ; EA00
 ORAB 1,X                       ; EA01
 ORAB 127,X                     ; EA7F
 ORAB 128,X                     ; EA80
 ORAB 255,X                     ; EAFF
 ORAB 256                       ; FA0100
 ORAB 4660                      ; FA1234
 ORAB 65535                     ; FAFFFF
 ADDB #0                        ; CB00
 ADDB #1                        ; CB01
 ADDB #127                      ; CB7F
 ADDB #128                      ; CB80
 ADDB #255                      ; CBFF
 ADDB 0                         ; DB00
 ADDB 1                         ; DB01
 ADDB 127                       ; DB7F
 ADDB 128                       ; DB80
 ADDB 255                       ; DBFF
 ADDB 0,X                       ; EB00
 ADDB 1,X                       ; EB01
 ADDB 127,X                     ; EB7F
 ADDB 128,X                     ; EB80
 ADDB 255,X                     ; EBFF
 ADDB 256                       ; FB0100
 ADDB 4660                      ; FB1234
 ADDB 65535                     ; FBFFFF
 STAB 0                         ; D700
 STAB 1                         ; D701
 STAB 127                       ; D77F
 STAB 128                       ; D780
 STAB 255                       ; D7FF
 STAB 0,X                       ; E700
 STAB 1,X                       ; E701
 STAB 127,X                     ; E77F
 STAB 128,X                     ; E780
 STAB 255,X                     ; E7FF
 STAB 256                       ; F70100
 STAB 4660                      ; F71234
 STAB 65535                     ; F7FFFF
 CPX #0                         ; 8C0000
 CPX #4660                      ; 8C1234
 CPX #65535                     ; 8CFFFF
 CPX 0                          ; 9C00
 CPX 1                          ; 9C01
 CPX 127                        ; 9C7F
 CPX 128                        ; 9C80
 CPX 255                        ; 9CFF
 CPX 0,X                        ; AC00
 CPX 1,X                        ; AC01
 CPX 127,X                      ; AC7F
 CPX 128,X                      ; AC80
 CPX 255,X                      ; ACFF
 CPX 256                        ; BC0100
 CPX 4660                       ; BC1234
 CPX 65535                      ; BCFFFF
 LDS #0                         ; 8E0000
 LDS #4660                      ; 8E1234
 LDS #65535                     ; 8EFFFF
 LDS 0                          ; 9E00
 LDS 1                          ; 9E01
 LDS 127                        ; 9E7F
 LDS 128                        ; 9E80
 LDS 255                        ; 9EFF
 LDS 0,X                        ; AE00
 LDS 1,X                        ; AE01
 LDS 127,X                      ; AE7F
 LDS 128,X                      ; AE80
 LDS 255,X                      ; AEFF
 LDS 256                        ; BE0100
 LDS 4660                       ; BE1234
 LDS 65535                      ; BEFFFF
 LDX #0                         ; CE0000
 LDX #4660                      ; CE1234
 LDX #65535                     ; CEFFFF
 LDX 0                          ; DE00
 LDX 1                          ; DE01
 LDX 127                        ; DE7F
 LDX 128                        ; DE80
 LDX 255                        ; DEFF
 LDX 0,X                        ; EE00
 LDX 1,X                        ; EE01
 LDX 127,X                      ; EE7F
 LDX 128,X                      ; EE80
 LDX 255,X                      ; EEFF
 LDX 256                        ; FE0100
 LDX 4660                       ; FE1234
 LDX 65535                      ; FEFFFF
 SUBD #0                        ; 830000
 SUBD #4660                     ; 831234
 SUBD #65535                    ; 83FFFF
 SUBD 0                         ; 9300
 SUBD 1                         ; 9301
 SUBD 127                       ; 937F
 SUBD 128                       ; 9380
 SUBD 255                       ; 93FF
 SUBD 0,X                       ; A300
 SUBD 1,X                       ; A301
 SUBD 127,X                     ; A37F
 SUBD 128,X                     ; A380
 SUBD 255,X                     ; A3FF
 SUBD 256                       ; B30100
 SUBD 4660                      ; B31234
 SUBD 65535                     ; B3FFFF
 ADDD #0                        ; C30000
 ADDD #4660                     ; C31234
 ADDD #65535                    ; C3FFFF
 ADDD 0                         ; D300
 ADDD 1                         ; D301
 ADDD 127                       ; D37F
 ADDD 128                       ; D380
 ADDD 255                       ; D3FF
 ADDD 0,X                       ; E300
 ADDD 1,X                       ; E301
 ADDD 127,X                     ; E37F
 ADDD 128,X                     ; E380
 ADDD 255,X                     ; E3FF
 ADDD 256                       ; F30100
 ADDD 4660                      ; F31234
 ADDD 65535                     ; F3FFFF
 LDD #0                         ; CC0000
 LDD #4660                      ; CC1234
 LDD #65535                     ; CCFFFF
 LDD 0                          ; DC00
 LDD 1                          ; DC01
 LDD 127                        ; DC7F
 LDD 128                        ; DC80
 LDD 255                        ; DCFF
 LDD 0,X                        ; EC00
 LDD 1,X                        ; EC01
 LDD 127,X                      ; EC7F
 LDD 128,X                      ; EC80
 LDD 255,X                      ; ECFF
 LDD 256                        ; FC0100
 LDD 4660                       ; FC1234
 LDD 65535                      ; FCFFFF
 STS 0                          ; 9F00
 STS 1                          ; 9F01
 STS 127                        ; 9F7F
 STS 128                        ; 9F80
 STS 255                        ; 9FFF
 STS 0,X                        ; AF00
 STS 1,X                        ; AF01
 STS 127,X                      ; AF7F
 STS 128,X                      ; AF80
 STS 255,X                      ; AFFF
 STS 256                        ; BF0100
 STS 4660                       ; BF1234
 STS 65535                      ; BFFFFF
 STX 0                          ; DF00
 STX 1                          ; DF01
 STX 127                        ; DF7F
 STX 128                        ; DF80
 STX 255                        ; DFFF
 STX 0,X                        ; EF00
 STX 1,X                        ; EF01
 STX 127,X                      ; EF7F
 STX 128,X                      ; EF80
 STX 255,X                      ; EFFF
 STX 256                        ; FF0100
 STX 4660                       ; FF1234
 STX 65535                      ; FFFFFF
 STD 0                          ; DD00
 STD 1                          ; DD01
 STD 127                        ; DD7F
 STD 128                        ; DD80
 STD 255                        ; DDFF
 STD 0,X                        ; ED00
 STD 1,X                        ; ED01
 STD 127,X                      ; ED7F
 STD 128,X                      ; ED80
 STD 255,X                      ; EDFF
 STD 256                        ; FD0100
 STD 4660                       ; FD1234
 STD 65535                      ; FDFFFF
 NEG 0,X                        ; 6000
 NEG 1,X                        ; 6001
 NEG 127,X                      ; 607F
 NEG 128,X                      ; 6080
 NEG 255,X                      ; 60FF
 NEG 256                        ; 700100
 NEG 4660                       ; 701234
 NEG 65535                      ; 70FFFF
 NEG 0                          ; 700000
 NEG 1                          ; 700001
 NEG 127                        ; 70007F
 NEG 128                        ; 700080
 NEG 255                        ; 7000FF
 COM 0,X                        ; 6300
 COM 1,X                        ; 6301
 COM 127,X                      ; 637F
 COM 128,X                      ; 6380
 COM 255,X                      ; 63FF
 COM 256                        ; 730100
 COM 4660                       ; 731234
 COM 65535                      ; 73FFFF
 COM 0                          ; 730000
 COM 1                          ; 730001
 COM 127                        ; 73007F
 COM 128                        ; 730080
 COM 255                        ; 7300FF
 LSR 0,X                        ; 6400
 LSR 1,X                        ; 6401
 LSR 127,X                      ; 647F
 LSR 128,X                      ; 6480
 LSR 255,X                      ; 64FF
 LSR 256                        ; 740100
 LSR 4660                       ; 741234
 LSR 65535                      ; 74FFFF
 LSR 0                          ; 740000
 LSR 1                          ; 740001
 LSR 127                        ; 74007F
 LSR 128                        ; 740080
 LSR 255                        ; 7400FF
 ROR 0,X                        ; 6600
 ROR 1,X                        ; 6601
 ROR 127,X                      ; 667F
 ROR 128,X                      ; 6680
 ROR 255,X                      ; 66FF
 ROR 256                        ; 760100
 ROR 4660                       ; 761234
 ROR 65535                      ; 76FFFF
 ROR 0                          ; 760000
 ROR 1                          ; 760001
 ROR 127                        ; 76007F
 ROR 128                        ; 760080
 ROR 255                        ; 7600FF
 ASR 0,X                        ; 6700
 ASR 1,X                        ; 6701
 ASR 127,X                      ; 677F
 ASR 128,X                      ; 6780
 ASR 255,X                      ; 67FF
 ASR 256                        ; 770100
 ASR 4660                       ; 771234
 ASR 65535                      ; 77FFFF
 ASR 0                          ; 770000
 ASR 1                          ; 770001
 ASR 127                        ; 77007F
 ASR 128                        ; 770080
 ASR 255                        ; 7700FF
 ASL 0,X                        ; 6800
 ASL 1,X                        ; 6801
 ASL 127,X                      ; 687F
 ASL 128,X                      ; 6880
 ASL 255,X                      ; 68FF
 ASL 256                        ; 780100
 ASL 4660                       ; 781234
 ASL 65535                      ; 78FFFF
 ASL 0                          ; 780000
 ASL 1                          ; 780001
 ASL 127                        ; 78007F
 ASL 128                        ; 780080
 ASL 255                        ; 7800FF
 ROL 0,X                        ; 6900
 ROL 1,X                        ; 6901
 ROL 127,X                      ; 697F
 ROL 128,X                      ; 6980
 ROL 255,X                      ; 69FF
 ROL 256                        ; 790100
 ROL 4660                       ; 791234
 ROL 65535                      ; 79FFFF
 ROL 0                          ; 790000
 ROL 1                          ; 790001
 ROL 127                        ; 79007F
 ROL 128                        ; 790080
 ROL 255                        ; 7900FF
 DEC 0,X                        ; 6A00
 DEC 1,X                        ; 6A01
 DEC 127,X                      ; 6A7F
 DEC 128,X                      ; 6A80
 DEC 255,X                      ; 6AFF
 DEC 256                        ; 7A0100
 DEC 4660                       ; 7A1234
 DEC 65535                      ; 7AFFFF
 DEC 0                          ; 7A0000
 DEC 1                          ; 7A0001
 DEC 127                        ; 7A007F
 DEC 128                        ; 7A0080
 DEC 255                        ; 7A00FF
 INC 0,X                        ; 6C00
 INC 1,X                        ; 6C01
 INC 127,X                      ; 6C7F
 INC 128,X                      ; 6C80
 INC 255,X                      ; 6CFF
 INC 256                        ; 7C0100
 INC 4660                       ; 7C1234
 INC 65535                      ; 7CFFFF
 INC 0                          ; 7C0000
 INC 1                          ; 7C0001
 INC 127                        ; 7C007F
 INC 128                        ; 7C0080
 INC 255                        ; 7C00FF
 TST 0,X                        ; 6D00
 TST 1,X                        ; 6D01
 TST 127,X                      ; 6D7F
 TST 128,X                      ; 6D80
 TST 255,X                      ; 6DFF
 TST 256                        ; 7D0100
 TST 4660                       ; 7D1234
 TST 65535                      ; 7DFFFF
 TST 0                          ; 7D0000
 TST 1                          ; 7D0001
 TST 127                        ; 7D007F
 TST 128                        ; 7D0080
 TST 255                        ; 7D00FF
 CLR 0,X                        ; 6F00
 CLR 1,X                        ; 6F01
 CLR 127,X                      ; 6F7F
 CLR 128,X                      ; 6F80
 CLR 255,X                      ; 6FFF
 CLR 256                        ; 7F0100
 CLR 4660                       ; 7F1234
 CLR 65535                      ; 7FFFFF
 CLR 0                          ; 7F0000
 CLR 1                          ; 7F0001
 CLR 127                        ; 7F007F
 CLR 128                        ; 7F0080
 CLR 255                        ; 7F00FF
 JMP 0,X                        ; 6E00
 JMP 1,X                        ; 6E01
 JMP 127,X                      ; 6E7F
 JMP 128,X                      ; 6E80
 JMP 255,X                      ; 6EFF
 JMP 256                        ; 7E0100
 JMP 4660                       ; 7E1234
 JMP 65535                      ; 7EFFFF
 JMP 0                          ; 7E0000
 JMP 1                          ; 7E0001
 JMP 127                        ; 7E007F
 JMP 128                        ; 7E0080
 JMP 255                        ; 7E00FF
 JSR 0                          ; 9D00
 JSR 1                          ; 9D01
 JSR 127                        ; 9D7F
 JSR 128                        ; 9D80
 JSR 255                        ; 9DFF
 JSR 0,X                        ; AD00
 JSR 1,X                        ; AD01
 JSR 127,X                      ; AD7F
 JSR 128,X                      ; AD80
 JSR 255,X                      ; ADFF
 JSR 256                        ; BD0100
 JSR 4660                       ; BD1234
 JSR 65535                      ; BDFFFF
 LDAA ,X                        ; A600
 STX ,X                         ; EF00
 CLR ,X                         ; 6F00
 NEGA                           ; 40
 NEGB                           ; 50
 COMA                           ; 43
 COMB                           ; 53
 LSRA                           ; 44
 LSRB                           ; 54
 RORA                           ; 46
 RORB                           ; 56
 ASRA                           ; 47
 ASRB                           ; 57
 ASLA                           ; 48
 ASLB                           ; 58
 ROLA                           ; 49
 ROLB                           ; 59
 DECA                           ; 4A
 DECB                           ; 5A
 INCA                           ; 4C
 INCB                           ; 5C
 TSTA                           ; 4D
 TSTB                           ; 5D
 CLRA                           ; 4F
 CLRB                           ; 5F
 NOP                            ; 01
 TAP                            ; 06
 TPA                            ; 07
 INX                            ; 08
 DEX                            ; 09
 CLV                            ; 0A
 SEV                            ; 0B
 CLC                            ; 0C
 SEC                            ; 0D
 CLI                            ; 0E
 SEI                            ; 0F
 SBA                            ; 10
 CBA                            ; 11
 TAB                            ; 16
 TBA                            ; 17
 DAA                            ; 19
 ABA                            ; 1B
 TSX                            ; 30
 INS                            ; 31
 PULA                           ; 32
 PULB                           ; 33
 DES                            ; 34
 TXS                            ; 35
 PSHA                           ; 36
 PSHB                           ; 37
 RTS                            ; 39
 RTI                            ; 3B
 WAI                            ; 3E
 SWI                            ; 3F
 LSRD                           ; 04
 ASLD                           ; 05
 PULX                           ; 38
 ABX                            ; 3A
 PSHX                           ; 3C
 MUL                            ; 3D
 .END
