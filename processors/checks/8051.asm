; 8051.ASM - every Intel 8051 instruction form; the comment of each line
; holds the bytes as31 gives for it. Check with:
;   astarn 8051/L/R    then    cmtcheck 8051 /N
; Written by tests/processors/gencheck.py; do not edit by hand.

 .PROC 8051
L0:
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 SJMP L0+4                      ; 8080
 SJMP L0+132                    ; 80FE
 SJMP L0+136                    ; 8000
 SJMP L0+143                    ; 8005
 SJMP L0+267                    ; 807F
 JC L0+14                       ; 4080
 JC L0+142                      ; 40FE
 JC L0+146                      ; 4000
 JC L0+153                      ; 4005
 JC L0+277                      ; 407F
 JNC L0+24                      ; 5080
 JNC L0+152                     ; 50FE
 JNC L0+156                     ; 5000
 JNC L0+163                     ; 5005
 JNC L0+287                     ; 507F
 JZ L0+34                       ; 6080
 JZ L0+162                      ; 60FE
 JZ L0+166                      ; 6000
 JZ L0+173                      ; 6005
 JZ L0+297                      ; 607F
 JNZ L0+44                      ; 7080
 JNZ L0+172                     ; 70FE
 JNZ L0+176                     ; 7000
 JNZ L0+183                     ; 7005
 JNZ L0+307                     ; 707F
 DJNZ R0,L0+54                  ; D880
 DJNZ R0,L0+182                 ; D8FE
 DJNZ R0,L0+186                 ; D800
 DJNZ R0,L0+193                 ; D805
 DJNZ R0,L0+317                 ; D87F
 DJNZ R1,L0+64                  ; D980
 DJNZ R1,L0+192                 ; D9FE
 DJNZ R1,L0+196                 ; D900
 DJNZ R1,L0+203                 ; D905
 DJNZ R1,L0+327                 ; D97F
 DJNZ R2,L0+74                  ; DA80
 DJNZ R2,L0+202                 ; DAFE
 DJNZ R2,L0+206                 ; DA00
 DJNZ R2,L0+213                 ; DA05
 DJNZ R2,L0+337                 ; DA7F
 DJNZ R3,L0+84                  ; DB80
 DJNZ R3,L0+212                 ; DBFE
 DJNZ R3,L0+216                 ; DB00
 DJNZ R3,L0+223                 ; DB05
 DJNZ R3,L0+347                 ; DB7F
 DJNZ R4,L0+94                  ; DC80
 DJNZ R4,L0+222                 ; DCFE
 DJNZ R4,L0+226                 ; DC00
 DJNZ R4,L0+233                 ; DC05
 DJNZ R4,L0+357                 ; DC7F
 DJNZ R5,L0+104                 ; DD80
 DJNZ R5,L0+232                 ; DDFE
 DJNZ R5,L0+236                 ; DD00
 DJNZ R5,L0+243                 ; DD05
 DJNZ R5,L0+367                 ; DD7F
 DJNZ R6,L0+114                 ; DE80
 DJNZ R6,L0+242                 ; DEFE
 DJNZ R6,L0+246                 ; DE00
 DJNZ R6,L0+253                 ; DE05
 DJNZ R6,L0+377                 ; DE7F
 DJNZ R7,L0+124                 ; DF80
 DJNZ R7,L0+252                 ; DFFE
 DJNZ R7,L0+256                 ; DF00
 DJNZ R7,L0+263                 ; DF05
 DJNZ R7,L0+387                 ; DF7F
 JB 0,L0+135                    ; 200080
 JB 127,L0+264                  ; 207FFE
 JB 255,L0+269                  ; 20FF00
 JB 0,L0+277                    ; 200005
 JB 127,L0+402                  ; 207F7F
 JNB 0,L0+150                   ; 300080
 JNB 127,L0+279                 ; 307FFE
 JNB 255,L0+284                 ; 30FF00
 JNB 0,L0+292                   ; 300005
 JNB 127,L0+417                 ; 307F7F
 JBC 0,L0+165                   ; 100080
 JBC 127,L0+294                 ; 107FFE
 JBC 255,L0+299                 ; 10FF00
 JBC 0,L0+307                   ; 100005
 JBC 127,L0+432                 ; 107F7F
 CJNE A,#5,L0+180               ; B40580
 CJNE A,#5,L0+309               ; B405FE
 CJNE A,#5,L0+314               ; B40500
 CJNE A,#5,L0+322               ; B40505
 CJNE A,#5,L0+447               ; B4057F
 CJNE A,200,L0+195              ; B5C880
 CJNE A,200,L0+324              ; B5C8FE
 CJNE A,200,L0+329              ; B5C800
 CJNE A,200,L0+337              ; B5C805
 CJNE A,200,L0+462              ; B5C87F
 CJNE R0,#0,L0+210              ; B80080
 CJNE R0,#0,L0+339              ; B800FE
 CJNE R0,#0,L0+344              ; B80000
 CJNE R0,#0,L0+352              ; B80005
 CJNE R0,#0,L0+477              ; B8007F
 CJNE R0,#255,L0+225            ; B8FF80
 CJNE R0,#255,L0+354            ; B8FFFE
 CJNE R0,#255,L0+359            ; B8FF00
 CJNE R0,#255,L0+367            ; B8FF05
 CJNE R0,#255,L0+492            ; B8FF7F
 CJNE R1,#0,L0+240              ; B90080
 CJNE R1,#0,L0+369              ; B900FE
 CJNE R1,#0,L0+374              ; B90000
 CJNE R1,#0,L0+382              ; B90005
 CJNE R1,#0,L0+507              ; B9007F
 CJNE R1,#255,L0+255            ; B9FF80
 CJNE R1,#255,L0+384            ; B9FFFE
 CJNE R1,#255,L0+389            ; B9FF00
 CJNE R1,#255,L0+397            ; B9FF05
 CJNE R1,#255,L0+522            ; B9FF7F
 CJNE R2,#0,L0+270              ; BA0080
 CJNE R2,#0,L0+399              ; BA00FE
 CJNE R2,#0,L0+404              ; BA0000
 CJNE R2,#0,L0+412              ; BA0005
 CJNE R2,#0,L0+537              ; BA007F
 CJNE R2,#255,L0+285            ; BAFF80
 CJNE R2,#255,L0+414            ; BAFFFE
 CJNE R2,#255,L0+419            ; BAFF00
 CJNE R2,#255,L0+427            ; BAFF05
 CJNE R2,#255,L0+552            ; BAFF7F
 CJNE R3,#0,L0+300              ; BB0080
 CJNE R3,#0,L0+429              ; BB00FE
 CJNE R3,#0,L0+434              ; BB0000
 CJNE R3,#0,L0+442              ; BB0005
 CJNE R3,#0,L0+567              ; BB007F
 CJNE R3,#255,L0+315            ; BBFF80
 CJNE R3,#255,L0+444            ; BBFFFE
 CJNE R3,#255,L0+449            ; BBFF00
 CJNE R3,#255,L0+457            ; BBFF05
 CJNE R3,#255,L0+582            ; BBFF7F
 CJNE R4,#0,L0+330              ; BC0080
 CJNE R4,#0,L0+459              ; BC00FE
 CJNE R4,#0,L0+464              ; BC0000
 CJNE R4,#0,L0+472              ; BC0005
 CJNE R4,#0,L0+597              ; BC007F
 CJNE R4,#255,L0+345            ; BCFF80
 CJNE R4,#255,L0+474            ; BCFFFE
 CJNE R4,#255,L0+479            ; BCFF00
 CJNE R4,#255,L0+487            ; BCFF05
 CJNE R4,#255,L0+612            ; BCFF7F
 CJNE R5,#0,L0+360              ; BD0080
 CJNE R5,#0,L0+489              ; BD00FE
 CJNE R5,#0,L0+494              ; BD0000
 CJNE R5,#0,L0+502              ; BD0005
 CJNE R5,#0,L0+627              ; BD007F
 CJNE R5,#255,L0+375            ; BDFF80
 CJNE R5,#255,L0+504            ; BDFFFE
 CJNE R5,#255,L0+509            ; BDFF00
 CJNE R5,#255,L0+517            ; BDFF05
 CJNE R5,#255,L0+642            ; BDFF7F
 CJNE R6,#0,L0+390              ; BE0080
 CJNE R6,#0,L0+519              ; BE00FE
 CJNE R6,#0,L0+524              ; BE0000
 CJNE R6,#0,L0+532              ; BE0005
 CJNE R6,#0,L0+657              ; BE007F
 CJNE R6,#255,L0+405            ; BEFF80
 CJNE R6,#255,L0+534            ; BEFFFE
 CJNE R6,#255,L0+539            ; BEFF00
 CJNE R6,#255,L0+547            ; BEFF05
 CJNE R6,#255,L0+672            ; BEFF7F
 CJNE R7,#0,L0+420              ; BF0080
 CJNE R7,#0,L0+549              ; BF00FE
 CJNE R7,#0,L0+554              ; BF0000
 CJNE R7,#0,L0+562              ; BF0005
 CJNE R7,#0,L0+687              ; BF007F
 CJNE R7,#255,L0+435            ; BFFF80
 CJNE R7,#255,L0+564            ; BFFFFE
 CJNE R7,#255,L0+569            ; BFFF00
 CJNE R7,#255,L0+577            ; BFFF05
 CJNE R7,#255,L0+702            ; BFFF7F
 CJNE @R0,#0,L0+450             ; B60080
 CJNE @R0,#0,L0+579             ; B600FE
 CJNE @R0,#0,L0+584             ; B60000
 CJNE @R0,#0,L0+592             ; B60005
 CJNE @R0,#0,L0+717             ; B6007F
 CJNE @R0,#255,L0+465           ; B6FF80
 CJNE @R0,#255,L0+594           ; B6FFFE
 CJNE @R0,#255,L0+599           ; B6FF00
 CJNE @R0,#255,L0+607           ; B6FF05
 CJNE @R0,#255,L0+732           ; B6FF7F
 CJNE @R1,#0,L0+480             ; B70080
 CJNE @R1,#0,L0+609             ; B700FE
 CJNE @R1,#0,L0+614             ; B70000
 CJNE @R1,#0,L0+622             ; B70005
 CJNE @R1,#0,L0+747             ; B7007F
 CJNE @R1,#255,L0+495           ; B7FF80
 CJNE @R1,#255,L0+624           ; B7FFFE
 CJNE @R1,#255,L0+629           ; B7FF00
 CJNE @R1,#255,L0+637           ; B7FF05
 CJNE @R1,#255,L0+762           ; B7FF7F
 DJNZ 0,L0+510                  ; D50080
 DJNZ 1,L0+639                  ; D501FE
 DJNZ 127,L0+644                ; D57F00
 DJNZ 128,L0+652                ; D58005
 DJNZ 255,L0+777                ; D5FF7F
 AJMP L0+0                      ; 0100
 AJMP L0+2047                   ; E1FF
 AJMP L0+652                    ; 418C
 ACALL L0+0                     ; 1100
 ACALL L0+2047                  ; F1FF
 ACALL L0+658                   ; 5192
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 NOP                            ; 00
 AJMP L0+2048                   ; 0100
 AJMP L0+4095                   ; E1FF
 AJMP L0+2050                   ; 0102
 ACALL L0+2048                  ; 1100
 ACALL L0+4095                  ; F1FF
 ACALL L0+2056                  ; 1108
 LJMP FWD                       ; 02081C
 LCALL FWD                      ; 12081C
 AJMP FWD                       ; 011C
 MOV DPTR,#FWD                  ; 90081C
 CJNE A,#5,FWD                  ; B40502
 SJMP FWD                       ; 8000
FWD: MOV A,#0                   ; 7400
 MOV A,0                        ; E500
 MOV R0,#0                      ; 7800
 MOV R0,0                       ; A800
 MOV 0,R0                       ; 8800
 MOV R1,#0                      ; 7900
 MOV R1,0                       ; A900
 MOV 0,R1                       ; 8900
 MOV R2,#0                      ; 7A00
 MOV R2,0                       ; AA00
 MOV 0,R2                       ; 8A00
 MOV R3,#0                      ; 7B00
 MOV R3,0                       ; AB00
 MOV 0,R3                       ; 8B00
 MOV R4,#0                      ; 7C00
 MOV R4,0                       ; AC00
 MOV 0,R4                       ; 8C00
 MOV R5,#0                      ; 7D00
 MOV R5,0                       ; AD00
 MOV 0,R5                       ; 8D00
 MOV R6,#0                      ; 7E00
 MOV R6,0                       ; AE00
 MOV 0,R6                       ; 8E00
 MOV R7,#0                      ; 7F00
 MOV R7,0                       ; AF00
 MOV 0,R7                       ; 8F00
 MOV @R0,#0                     ; 7600
 MOV @R0,0                      ; A600
 MOV 0,@R0                      ; 8600
 MOV @R1,#0                     ; 7700
 MOV @R1,0                      ; A700
 MOV 0,@R1                      ; 8700
 MOV 0,A                        ; F500
 MOV 0,#255                     ; 7500FF
 MOV 0,255                      ; 85FF00
 MOV A,#1                       ; 7401
 MOV A,1                        ; E501
 MOV R0,#1                      ; 7801
 MOV R0,1                       ; A801
 MOV 1,R0                       ; 8801
 MOV R1,#1                      ; 7901
 MOV R1,1                       ; A901
 MOV 1,R1                       ; 8901
 MOV R2,#1                      ; 7A01
 MOV R2,1                       ; AA01
 MOV 1,R2                       ; 8A01
 MOV R3,#1                      ; 7B01
 MOV R3,1                       ; AB01
 MOV 1,R3                       ; 8B01
 MOV R4,#1                      ; 7C01
 MOV R4,1                       ; AC01
 MOV 1,R4                       ; 8C01
 MOV R5,#1                      ; 7D01
 MOV R5,1                       ; AD01
 MOV 1,R5                       ; 8D01
 MOV R6,#1                      ; 7E01
 MOV R6,1                       ; AE01
 MOV 1,R6                       ; 8E01
 MOV R7,#1                      ; 7F01
 MOV R7,1                       ; AF01
 MOV 1,R7                       ; 8F01
 MOV @R0,#1                     ; 7601
 MOV @R0,1                      ; A601
 MOV 1,@R0                      ; 8601
 MOV @R1,#1                     ; 7701
 MOV @R1,1                      ; A701
 MOV 1,@R1                      ; 8701
 MOV 1,A                        ; F501
 MOV 1,#254                     ; 7501FE
 MOV 1,254                      ; 85FE01
 MOV A,#127                     ; 747F
 MOV A,127                      ; E57F
 MOV R0,#127                    ; 787F
 MOV R0,127                     ; A87F
 MOV 127,R0                     ; 887F
 MOV R1,#127                    ; 797F
 MOV R1,127                     ; A97F
 MOV 127,R1                     ; 897F
 MOV R2,#127                    ; 7A7F
 MOV R2,127                     ; AA7F
 MOV 127,R2                     ; 8A7F
 MOV R3,#127                    ; 7B7F
 MOV R3,127                     ; AB7F
 MOV 127,R3                     ; 8B7F
 MOV R4,#127                    ; 7C7F
 MOV R4,127                     ; AC7F
 MOV 127,R4                     ; 8C7F
 MOV R5,#127                    ; 7D7F
 MOV R5,127                     ; AD7F
 MOV 127,R5                     ; 8D7F
 MOV R6,#127                    ; 7E7F
 MOV R6,127                     ; AE7F
 MOV 127,R6                     ; 8E7F
 MOV R7,#127                    ; 7F7F
 MOV R7,127                     ; AF7F
 MOV 127,R7                     ; 8F7F
 MOV @R0,#127                   ; 767F
 MOV @R0,127                    ; A67F
 MOV 127,@R0                    ; 867F
 MOV @R1,#127                   ; 777F
 MOV @R1,127                    ; A77F
 MOV 127,@R1                    ; 877F
 MOV 127,A                      ; F57F
 MOV 127,#128                   ; 757F80
 MOV 127,128                    ; 85807F
 MOV A,#128                     ; 7480
 MOV A,128                      ; E580
 MOV R0,#128                    ; 7880
 MOV R0,128                     ; A880
 MOV 128,R0                     ; 8880
 MOV R1,#128                    ; 7980
 MOV R1,128                     ; A980
 MOV 128,R1                     ; 8980
 MOV R2,#128                    ; 7A80
 MOV R2,128                     ; AA80
 MOV 128,R2                     ; 8A80
 MOV R3,#128                    ; 7B80
 MOV R3,128                     ; AB80
 MOV 128,R3                     ; 8B80
 MOV R4,#128                    ; 7C80
 MOV R4,128                     ; AC80
 MOV 128,R4                     ; 8C80
 MOV R5,#128                    ; 7D80
 MOV R5,128                     ; AD80
 MOV 128,R5                     ; 8D80
 MOV R6,#128                    ; 7E80
 MOV R6,128                     ; AE80
 MOV 128,R6                     ; 8E80
 MOV R7,#128                    ; 7F80
 MOV R7,128                     ; AF80
 MOV 128,R7                     ; 8F80
 MOV @R0,#128                   ; 7680
 MOV @R0,128                    ; A680
 MOV 128,@R0                    ; 8680
 MOV @R1,#128                   ; 7780
 MOV @R1,128                    ; A780
 MOV 128,@R1                    ; 8780
 MOV 128,A                      ; F580
 MOV 128,#127                   ; 75807F
 MOV 128,127                    ; 857F80
 MOV A,#255                     ; 74FF
 MOV A,255                      ; E5FF
 MOV R0,#255                    ; 78FF
 MOV R0,255                     ; A8FF
 MOV 255,R0                     ; 88FF
 MOV R1,#255                    ; 79FF
 MOV R1,255                     ; A9FF
 MOV 255,R1                     ; 89FF
 MOV R2,#255                    ; 7AFF
 MOV R2,255                     ; AAFF
 MOV 255,R2                     ; 8AFF
 MOV R3,#255                    ; 7BFF
 MOV R3,255                     ; ABFF
 MOV 255,R3                     ; 8BFF
 MOV R4,#255                    ; 7CFF
 MOV R4,255                     ; ACFF
 MOV 255,R4                     ; 8CFF
 MOV R5,#255                    ; 7DFF
 MOV R5,255                     ; ADFF
 MOV 255,R5                     ; 8DFF
 MOV R6,#255                    ; 7EFF
 MOV R6,255                     ; AEFF
 MOV 255,R6                     ; 8EFF
 MOV R7,#255                    ; 7FFF
 MOV R7,255                     ; AFFF
 MOV 255,R7                     ; 8FFF
 MOV @R0,#255                   ; 76FF
 MOV @R0,255                    ; A6FF
 MOV 255,@R0                    ; 86FF
 MOV @R1,#255                   ; 77FF
 MOV @R1,255                    ; A7FF
 MOV 255,@R1                    ; 87FF
 MOV 255,A                      ; F5FF
 MOV 255,#0                     ; 75FF00
 MOV 255,0                      ; 8500FF
 MOV A,R0                       ; E8
 MOV R0,A                       ; F8
 MOV A,R1                       ; E9
 MOV R1,A                       ; F9
 MOV A,R2                       ; EA
 MOV R2,A                       ; FA
 MOV A,R3                       ; EB
 MOV R3,A                       ; FB
 MOV A,R4                       ; EC
 MOV R4,A                       ; FC
 MOV A,R5                       ; ED
 MOV R5,A                       ; FD
 MOV A,R6                       ; EE
 MOV R6,A                       ; FE
 MOV A,R7                       ; EF
 MOV R7,A                       ; FF
 MOV A,@R0                      ; E6
 MOV @R0,A                      ; F6
 MOV A,@R1                      ; E7
 MOV @R1,A                      ; F7
 MOV C,0                        ; A200
 MOV 0,C                        ; 9200
 ORL C,0                        ; 7200
 ORL C,/0                       ; A000
 ANL C,0                        ; 8200
 ANL C,/0                       ; B000
 CLR 0                          ; C200
 CPL 0                          ; B200
 SETB 0                         ; D200
 MOV C,127                      ; A27F
 MOV 127,C                      ; 927F
 ORL C,127                      ; 727F
 ORL C,/127                     ; A07F
 ANL C,127                      ; 827F
 ANL C,/127                     ; B07F
 CLR 127                        ; C27F
 CPL 127                        ; B27F
 SETB 127                       ; D27F
 MOV C,255                      ; A2FF
 MOV 255,C                      ; 92FF
 ORL C,255                      ; 72FF
 ORL C,/255                     ; A0FF
 ANL C,255                      ; 82FF
 ANL C,/255                     ; B0FF
 CLR 255                        ; C2FF
 CPL 255                        ; B2FF
 SETB 255                       ; D2FF
 MOV DPTR,#0                    ; 900000
 MOV DPTR,#4660                 ; 901234
 MOV DPTR,#65535                ; 90FFFF
 MOVC A,@A+DPTR                 ; 93
 MOVC A,@A+PC                   ; 83
 MOVX A,@DPTR                   ; E0
 MOVX @DPTR,A                   ; F0
 MOVX A,@R0                     ; E2
 MOVX @R0,A                     ; F2
 MOVX A,@R1                     ; E3
 MOVX @R1,A                     ; F3
 ADD A,#0                       ; 2400
 ADD A,0                        ; 2500
 ADD A,#1                       ; 2401
 ADD A,1                        ; 2501
 ADD A,#127                     ; 247F
 ADD A,127                      ; 257F
 ADD A,#128                     ; 2480
 ADD A,128                      ; 2580
 ADD A,#255                     ; 24FF
 ADD A,255                      ; 25FF
 ADD A,R0                       ; 28
 ADD A,R1                       ; 29
 ADD A,R2                       ; 2A
 ADD A,R3                       ; 2B
 ADD A,R4                       ; 2C
 ADD A,R5                       ; 2D
 ADD A,R6                       ; 2E
 ADD A,R7                       ; 2F
 ADD A,@R0                      ; 26
 ADD A,@R1                      ; 27
 ADDC A,#0                      ; 3400
 ADDC A,0                       ; 3500
 ADDC A,#1                      ; 3401
 ADDC A,1                       ; 3501
 ADDC A,#127                    ; 347F
 ADDC A,127                     ; 357F
 ADDC A,#128                    ; 3480
 ADDC A,128                     ; 3580
 ADDC A,#255                    ; 34FF
 ADDC A,255                     ; 35FF
 ADDC A,R0                      ; 38
 ADDC A,R1                      ; 39
 ADDC A,R2                      ; 3A
 ADDC A,R3                      ; 3B
 ADDC A,R4                      ; 3C
 ADDC A,R5                      ; 3D
 ADDC A,R6                      ; 3E
 ADDC A,R7                      ; 3F
 ADDC A,@R0                     ; 36
 ADDC A,@R1                     ; 37
 SUBB A,#0                      ; 9400
 SUBB A,0                       ; 9500
 SUBB A,#1                      ; 9401
 SUBB A,1                       ; 9501
 SUBB A,#127                    ; 947F
 SUBB A,127                     ; 957F
 SUBB A,#128                    ; 9480
 SUBB A,128                     ; 9580
 SUBB A,#255                    ; 94FF
 SUBB A,255                     ; 95FF
 SUBB A,R0                      ; 98
 SUBB A,R1                      ; 99
 SUBB A,R2                      ; 9A
 SUBB A,R3                      ; 9B
 SUBB A,R4                      ; 9C
 SUBB A,R5                      ; 9D
 SUBB A,R6                      ; 9E
 SUBB A,R7                      ; 9F
 SUBB A,@R0                     ; 96
 SUBB A,@R1                     ; 97
 ORL A,#0                       ; 4400
 ORL A,0                        ; 4500
 ORL A,#1                       ; 4401
 ORL A,1                        ; 4501
 ORL A,#127                     ; 447F
 ORL A,127                      ; 457F
 ORL A,#128                     ; 4480
 ORL A,128                      ; 4580
 ORL A,#255                     ; 44FF
 ORL A,255                      ; 45FF
 ORL A,R0                       ; 48
 ORL A,R1                       ; 49
 ORL A,R2                       ; 4A
 ORL A,R3                       ; 4B
 ORL A,R4                       ; 4C
 ORL A,R5                       ; 4D
 ORL A,R6                       ; 4E
 ORL A,R7                       ; 4F
 ORL A,@R0                      ; 46
 ORL A,@R1                      ; 47
 ANL A,#0                       ; 5400
 ANL A,0                        ; 5500
 ANL A,#1                       ; 5401
 ANL A,1                        ; 5501
 ANL A,#127                     ; 547F
 ANL A,127                      ; 557F
 ANL A,#128                     ; 5480
 ANL A,128                      ; 5580
 ANL A,#255                     ; 54FF
 ANL A,255                      ; 55FF
 ANL A,R0                       ; 58
 ANL A,R1                       ; 59
 ANL A,R2                       ; 5A
 ANL A,R3                       ; 5B
 ANL A,R4                       ; 5C
 ANL A,R5                       ; 5D
 ANL A,R6                       ; 5E
 ANL A,R7                       ; 5F
 ANL A,@R0                      ; 56
 ANL A,@R1                      ; 57
 XRL A,#0                       ; 6400
 XRL A,0                        ; 6500
 XRL A,#1                       ; 6401
 XRL A,1                        ; 6501
 XRL A,#127                     ; 647F
 XRL A,127                      ; 657F
 XRL A,#128                     ; 6480
 XRL A,128                      ; 6580
 XRL A,#255                     ; 64FF
 XRL A,255                      ; 65FF
 XRL A,R0                       ; 68
 XRL A,R1                       ; 69
 XRL A,R2                       ; 6A
 XRL A,R3                       ; 6B
 XRL A,R4                       ; 6C
 XRL A,R5                       ; 6D
 XRL A,R6                       ; 6E
 XRL A,R7                       ; 6F
 XRL A,@R0                      ; 66
 XRL A,@R1                      ; 67
 ORL 0,A                        ; 4200
 ORL 0,#255                     ; 4300FF
 ORL 1,A                        ; 4201
 ORL 1,#254                     ; 4301FE
 ORL 127,A                      ; 427F
 ORL 127,#128                   ; 437F80
 ORL 128,A                      ; 4280
 ORL 128,#127                   ; 43807F
 ORL 255,A                      ; 42FF
 ORL 255,#0                     ; 43FF00
 ANL 0,A                        ; 5200
 ANL 0,#255                     ; 5300FF
 ANL 1,A                        ; 5201
 ANL 1,#254                     ; 5301FE
 ANL 127,A                      ; 527F
 ANL 127,#128                   ; 537F80
 ANL 128,A                      ; 5280
 ANL 128,#127                   ; 53807F
 ANL 255,A                      ; 52FF
 ANL 255,#0                     ; 53FF00
 XRL 0,A                        ; 6200
 XRL 0,#255                     ; 6300FF
 XRL 1,A                        ; 6201
 XRL 1,#254                     ; 6301FE
 XRL 127,A                      ; 627F
 XRL 127,#128                   ; 637F80
 XRL 128,A                      ; 6280
 XRL 128,#127                   ; 63807F
 XRL 255,A                      ; 62FF
 XRL 255,#0                     ; 63FF00
 INC A                          ; 04
 INC R0                         ; 08
 INC R1                         ; 09
 INC R2                         ; 0A
 INC R3                         ; 0B
 INC R4                         ; 0C
 INC R5                         ; 0D
 INC R6                         ; 0E
 INC R7                         ; 0F
 INC @R0                        ; 06
 INC @R1                        ; 07
 INC 0                          ; 0500
 INC 1                          ; 0501
 INC 127                        ; 057F
 INC 128                        ; 0580
 INC 255                        ; 05FF
 DEC A                          ; 14
 DEC R0                         ; 18
 DEC R1                         ; 19
 DEC R2                         ; 1A
 DEC R3                         ; 1B
 DEC R4                         ; 1C
 DEC R5                         ; 1D
 DEC R6                         ; 1E
 DEC R7                         ; 1F
 DEC @R0                        ; 16
 DEC @R1                        ; 17
 DEC 0                          ; 1500
 DEC 1                          ; 1501
 DEC 127                        ; 157F
 DEC 128                        ; 1580
 DEC 255                        ; 15FF
 INC DPTR                       ; A3
 MUL AB                         ; A4
 DIV AB                         ; 84
 DA A                           ; D4
 RR A                           ; 03
 RRC A                          ; 13
 RL A                           ; 23
 RLC A                          ; 33
 SWAP A                         ; C4
 CLR A                          ; E4
 CPL A                          ; F4
 CLR C                          ; C3
 CPL C                          ; B3
 SETB C                         ; D3
 JMP @A+DPTR                    ; 73
 RET                            ; 22
 RETI                           ; 32
 NOP                            ; 00
 XCH A,0                        ; C500
 PUSH 0                         ; C000
 POP 0                          ; D000
 XCH A,1                        ; C501
 PUSH 1                         ; C001
 POP 1                          ; D001
 XCH A,127                      ; C57F
 PUSH 127                       ; C07F
 POP 127                        ; D07F
 XCH A,128                      ; C580
 PUSH 128                       ; C080
 POP 128                        ; D080
 XCH A,255                      ; C5FF
 PUSH 255                       ; C0FF
 POP 255                        ; D0FF
 XCH A,R0                       ; C8
 XCH A,R1                       ; C9
 XCH A,R2                       ; CA
 XCH A,R3                       ; CB
 XCH A,R4                       ; CC
 XCH A,R5                       ; CD
 XCH A,R6                       ; CE
 XCH A,R7                       ; CF
 XCH A,@R0                      ; C6
 XCH A,@R1                      ; C7
 XCHD A,@R0                     ; D6
 XCHD A,@R1                     ; D7
 LJMP 0                         ; 020000
 LCALL 0                        ; 120000
 LJMP 4660                      ; 021234
 LCALL 4660                     ; 121234
 LJMP 65535                     ; 02FFFF
 LCALL 65535                    ; 12FFFF
 .END
