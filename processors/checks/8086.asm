; 8086.ASM - every Intel 8086 instruction form; the comment of each line
; holds the bytes nasm gives for it. Check with:
;   astarn 8086/L/R    then    cmtcheck 8086 /N
; Written by tests/processors/gencheck.py; do not edit by hand.

 .PROC 8086
L0:
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 NOP                            ; 90
 JO L0+4                        ; 7080
 JO L0+132                      ; 70FE
 JO L0+136                      ; 7000
 JO L0+143                      ; 7005
 JO L0+267                      ; 707F
 JNO L0+14                      ; 7180
 JNO L0+142                     ; 71FE
 JNO L0+146                     ; 7100
 JNO L0+153                     ; 7105
 JNO L0+277                     ; 717F
 JB L0+24                       ; 7280
 JB L0+152                      ; 72FE
 JB L0+156                      ; 7200
 JB L0+163                      ; 7205
 JB L0+287                      ; 727F
 JC L0+34                       ; 7280
 JC L0+162                      ; 72FE
 JC L0+166                      ; 7200
 JC L0+173                      ; 7205
 JC L0+297                      ; 727F
 JNAE L0+44                     ; 7280
 JNAE L0+172                    ; 72FE
 JNAE L0+176                    ; 7200
 JNAE L0+183                    ; 7205
 JNAE L0+307                    ; 727F
 JAE L0+54                      ; 7380
 JAE L0+182                     ; 73FE
 JAE L0+186                     ; 7300
 JAE L0+193                     ; 7305
 JAE L0+317                     ; 737F
 JNB L0+64                      ; 7380
 JNB L0+192                     ; 73FE
 JNB L0+196                     ; 7300
 JNB L0+203                     ; 7305
 JNB L0+327                     ; 737F
 JNC L0+74                      ; 7380
 JNC L0+202                     ; 73FE
 JNC L0+206                     ; 7300
 JNC L0+213                     ; 7305
 JNC L0+337                     ; 737F
 JE L0+84                       ; 7480
 JE L0+212                      ; 74FE
 JE L0+216                      ; 7400
 JE L0+223                      ; 7405
 JE L0+347                      ; 747F
 JZ L0+94                       ; 7480
 JZ L0+222                      ; 74FE
 JZ L0+226                      ; 7400
 JZ L0+233                      ; 7405
 JZ L0+357                      ; 747F
 JNE L0+104                     ; 7580
 JNE L0+232                     ; 75FE
 JNE L0+236                     ; 7500
 JNE L0+243                     ; 7505
 JNE L0+367                     ; 757F
 JNZ L0+114                     ; 7580
 JNZ L0+242                     ; 75FE
 JNZ L0+246                     ; 7500
 JNZ L0+253                     ; 7505
 JNZ L0+377                     ; 757F
 JBE L0+124                     ; 7680
 JBE L0+252                     ; 76FE
 JBE L0+256                     ; 7600
 JBE L0+263                     ; 7605
 JBE L0+387                     ; 767F
 JNA L0+134                     ; 7680
 JNA L0+262                     ; 76FE
 JNA L0+266                     ; 7600
 JNA L0+273                     ; 7605
 JNA L0+397                     ; 767F
 JA L0+144                      ; 7780
 JA L0+272                      ; 77FE
 JA L0+276                      ; 7700
 JA L0+283                      ; 7705
 JA L0+407                      ; 777F
 JNBE L0+154                    ; 7780
 JNBE L0+282                    ; 77FE
 JNBE L0+286                    ; 7700
 JNBE L0+293                    ; 7705
 JNBE L0+417                    ; 777F
 JS L0+164                      ; 7880
 JS L0+292                      ; 78FE
 JS L0+296                      ; 7800
 JS L0+303                      ; 7805
 JS L0+427                      ; 787F
 JNS L0+174                     ; 7980
 JNS L0+302                     ; 79FE
 JNS L0+306                     ; 7900
 JNS L0+313                     ; 7905
 JNS L0+437                     ; 797F
 JP L0+184                      ; 7A80
 JP L0+312                      ; 7AFE
 JP L0+316                      ; 7A00
 JP L0+323                      ; 7A05
 JP L0+447                      ; 7A7F
 JPE L0+194                     ; 7A80
 JPE L0+322                     ; 7AFE
 JPE L0+326                     ; 7A00
 JPE L0+333                     ; 7A05
 JPE L0+457                     ; 7A7F
 JNP L0+204                     ; 7B80
 JNP L0+332                     ; 7BFE
 JNP L0+336                     ; 7B00
 JNP L0+343                     ; 7B05
 JNP L0+467                     ; 7B7F
 JPO L0+214                     ; 7B80
 JPO L0+342                     ; 7BFE
 JPO L0+346                     ; 7B00
 JPO L0+353                     ; 7B05
 JPO L0+477                     ; 7B7F
 JL L0+224                      ; 7C80
 JL L0+352                      ; 7CFE
 JL L0+356                      ; 7C00
 JL L0+363                      ; 7C05
 JL L0+487                      ; 7C7F
 JNGE L0+234                    ; 7C80
 JNGE L0+362                    ; 7CFE
 JNGE L0+366                    ; 7C00
 JNGE L0+373                    ; 7C05
 JNGE L0+497                    ; 7C7F
 JGE L0+244                     ; 7D80
 JGE L0+372                     ; 7DFE
 JGE L0+376                     ; 7D00
 JGE L0+383                     ; 7D05
 JGE L0+507                     ; 7D7F
 JNL L0+254                     ; 7D80
 JNL L0+382                     ; 7DFE
 JNL L0+386                     ; 7D00
 JNL L0+393                     ; 7D05
 JNL L0+517                     ; 7D7F
 JLE L0+264                     ; 7E80
 JLE L0+392                     ; 7EFE
 JLE L0+396                     ; 7E00
 JLE L0+403                     ; 7E05
 JLE L0+527                     ; 7E7F
 JNG L0+274                     ; 7E80
 JNG L0+402                     ; 7EFE
 JNG L0+406                     ; 7E00
 JNG L0+413                     ; 7E05
 JNG L0+537                     ; 7E7F
 JG L0+284                      ; 7F80
 JG L0+412                      ; 7FFE
 JG L0+416                      ; 7F00
 JG L0+423                      ; 7F05
 JG L0+547                      ; 7F7F
 JNLE L0+294                    ; 7F80
 JNLE L0+422                    ; 7FFE
 JNLE L0+426                    ; 7F00
 JNLE L0+433                    ; 7F05
 JNLE L0+557                    ; 7F7F
 LOOP L0+304                    ; E280
 LOOP L0+432                    ; E2FE
 LOOP L0+436                    ; E200
 LOOP L0+443                    ; E205
 LOOP L0+567                    ; E27F
 LOOPE L0+314                   ; E180
 LOOPE L0+442                   ; E1FE
 LOOPE L0+446                   ; E100
 LOOPE L0+453                   ; E105
 LOOPE L0+577                   ; E17F
 LOOPZ L0+324                   ; E180
 LOOPZ L0+452                   ; E1FE
 LOOPZ L0+456                   ; E100
 LOOPZ L0+463                   ; E105
 LOOPZ L0+587                   ; E17F
 LOOPNE L0+334                  ; E080
 LOOPNE L0+462                  ; E0FE
 LOOPNE L0+466                  ; E000
 LOOPNE L0+473                  ; E005
 LOOPNE L0+597                  ; E07F
 LOOPNZ L0+344                  ; E080
 LOOPNZ L0+472                  ; E0FE
 LOOPNZ L0+476                  ; E000
 LOOPNZ L0+483                  ; E005
 LOOPNZ L0+607                  ; E07F
 JCXZ L0+354                    ; E380
 JCXZ L0+482                    ; E3FE
 JCXZ L0+486                    ; E300
 JCXZ L0+493                    ; E305
 JCXZ L0+617                    ; E37F
 JMP SHORT L0+364               ; EB80
 JMP SHORT L0+492               ; EBFE
 JMP SHORT L0+496               ; EB00
 JMP SHORT L0+503               ; EB05
 JMP SHORT L0+627               ; EB7F
 JMP L0+374                     ; EB80
 JMP L0+502                     ; EBFE
 JMP L0+506                     ; EB00
 JMP L0+513                     ; EB05
 JMP L0+637                     ; EB7F
 JMP NEAR L0+33281              ; E90080
 JMP NEAR L0+387                ; E97FFF
 JMP NEAR L0+519                ; E90000
 JMP NEAR L0+650                ; E98000
 JMP NEAR L0+33292              ; E9FF7F
 CALL L0+33296                  ; E80080
 CALL L0+402                    ; E87FFF
 CALL L0+534                    ; E80000
 CALL L0+665                    ; E88000
 CALL L0+33307                  ; E8FF7F
 CALL NEAR L0+33311             ; E80080
 CALL NEAR L0+417               ; E87FFF
 CALL NEAR L0+549               ; E80000
 CALL NEAR L0+680               ; E88000
 CALL NEAR L0+33322             ; E8FF7F
 ADD AL,AL                      ; 00C0
 ADD AL,CL                      ; 00C8
 ADD AL,DL                      ; 00D0
 ADD AL,BL                      ; 00D8
 ADD AL,AH                      ; 00E0
 ADD AL,CH                      ; 00E8
 ADD AL,DH                      ; 00F0
 ADD AL,BH                      ; 00F8
 ADD AL,0                       ; 0400
 ADD AL,1                       ; 0401
 ADD AL,127                     ; 047F
 ADD AL,128                     ; 0480
 ADD AL,255                     ; 04FF
 ADD AL,-1                      ; 04FF
 ADD AL,-128                    ; 0480
 ADD CL,AL                      ; 00C1
 ADD CL,CL                      ; 00C9
 ADD CL,DL                      ; 00D1
 ADD CL,BL                      ; 00D9
 ADD CL,AH                      ; 00E1
 ADD CL,CH                      ; 00E9
 ADD CL,DH                      ; 00F1
 ADD CL,BH                      ; 00F9
 ADD CL,0                       ; 80C100
 ADD CL,1                       ; 80C101
 ADD CL,127                     ; 80C17F
 ADD CL,128                     ; 80C180
 ADD CL,255                     ; 80C1FF
 ADD CL,-1                      ; 80C1FF
 ADD CL,-128                    ; 80C180
 ADD DL,AL                      ; 00C2
 ADD DL,CL                      ; 00CA
 ADD DL,DL                      ; 00D2
 ADD DL,BL                      ; 00DA
 ADD DL,AH                      ; 00E2
 ADD DL,CH                      ; 00EA
 ADD DL,DH                      ; 00F2
 ADD DL,BH                      ; 00FA
 ADD DL,0                       ; 80C200
 ADD DL,1                       ; 80C201
 ADD DL,127                     ; 80C27F
 ADD DL,128                     ; 80C280
 ADD DL,255                     ; 80C2FF
 ADD DL,-1                      ; 80C2FF
 ADD DL,-128                    ; 80C280
 ADD BL,AL                      ; 00C3
 ADD BL,CL                      ; 00CB
 ADD BL,DL                      ; 00D3
 ADD BL,BL                      ; 00DB
 ADD BL,AH                      ; 00E3
 ADD BL,CH                      ; 00EB
 ADD BL,DH                      ; 00F3
 ADD BL,BH                      ; 00FB
 ADD BL,0                       ; 80C300
 ADD BL,1                       ; 80C301
 ADD BL,127                     ; 80C37F
 ADD BL,128                     ; 80C380
 ADD BL,255                     ; 80C3FF
 ADD BL,-1                      ; 80C3FF
 ADD BL,-128                    ; 80C380
 ADD AH,AL                      ; 00C4
 ADD AH,CL                      ; 00CC
 ADD AH,DL                      ; 00D4
 ADD AH,BL                      ; 00DC
 ADD AH,AH                      ; 00E4
 ADD AH,CH                      ; 00EC
 ADD AH,DH                      ; 00F4
 ADD AH,BH                      ; 00FC
 ADD AH,0                       ; 80C400
 ADD AH,1                       ; 80C401
 ADD AH,127                     ; 80C47F
 ADD AH,128                     ; 80C480
 ADD AH,255                     ; 80C4FF
 ADD AH,-1                      ; 80C4FF
 ADD AH,-128                    ; 80C480
 ADD CH,AL                      ; 00C5
 ADD CH,CL                      ; 00CD
 ADD CH,DL                      ; 00D5
 ADD CH,BL                      ; 00DD
 ADD CH,AH                      ; 00E5
 ADD CH,CH                      ; 00ED
 ADD CH,DH                      ; 00F5
 ADD CH,BH                      ; 00FD
 ADD CH,0                       ; 80C500
 ADD CH,1                       ; 80C501
 ADD CH,127                     ; 80C57F
 ADD CH,128                     ; 80C580
 ADD CH,255                     ; 80C5FF
 ADD CH,-1                      ; 80C5FF
 ADD CH,-128                    ; 80C580
 ADD DH,AL                      ; 00C6
 ADD DH,CL                      ; 00CE
 ADD DH,DL                      ; 00D6
 ADD DH,BL                      ; 00DE
 ADD DH,AH                      ; 00E6
 ADD DH,CH                      ; 00EE
 ADD DH,DH                      ; 00F6
 ADD DH,BH                      ; 00FE
 ADD DH,0                       ; 80C600
 ADD DH,1                       ; 80C601
 ADD DH,127                     ; 80C67F
 ADD DH,128                     ; 80C680
 ADD DH,255                     ; 80C6FF
 ADD DH,-1                      ; 80C6FF
 ADD DH,-128                    ; 80C680
 ADD BH,AL                      ; 00C7
 ADD BH,CL                      ; 00CF
 ADD BH,DL                      ; 00D7
 ADD BH,BL                      ; 00DF
 ADD BH,AH                      ; 00E7
 ADD BH,CH                      ; 00EF
 ADD BH,DH                      ; 00F7
 ADD BH,BH                      ; 00FF
 ADD BH,0                       ; 80C700
 ADD BH,1                       ; 80C701
 ADD BH,127                     ; 80C77F
 ADD BH,128                     ; 80C780
 ADD BH,255                     ; 80C7FF
 ADD BH,-1                      ; 80C7FF
 ADD BH,-128                    ; 80C780
 ADD AX,AX                      ; 01C0
 ADD AX,CX                      ; 01C8
 ADD AX,DX                      ; 01D0
 ADD AX,BX                      ; 01D8
 ADD AX,SP                      ; 01E0
 ADD AX,BP                      ; 01E8
 ADD AX,SI                      ; 01F0
 ADD AX,DI                      ; 01F8
 ADD AX,0                       ; 83C000
 ADD AX,1                       ; 83C001
 ADD AX,127                     ; 83C07F
 ADD AX,128                     ; 058000
 ADD AX,-128                    ; 83C080
 ADD AX,-129                    ; 057FFF
 ADD AX,255                     ; 05FF00
 ADD AX,4660                    ; 053412
 ADD AX,65408                   ; 83C080
 ADD AX,65535                   ; 83C0FF
 ADD AX,-1                      ; 83C0FF
 ADD AX,-32768                  ; 050080
 ADD CX,AX                      ; 01C1
 ADD CX,CX                      ; 01C9
 ADD CX,DX                      ; 01D1
 ADD CX,BX                      ; 01D9
 ADD CX,SP                      ; 01E1
 ADD CX,BP                      ; 01E9
 ADD CX,SI                      ; 01F1
 ADD CX,DI                      ; 01F9
 ADD CX,0                       ; 83C100
 ADD CX,1                       ; 83C101
 ADD CX,127                     ; 83C17F
 ADD CX,128                     ; 81C18000
 ADD CX,-128                    ; 83C180
 ADD CX,-129                    ; 81C17FFF
 ADD CX,255                     ; 81C1FF00
 ADD CX,4660                    ; 81C13412
 ADD CX,65408                   ; 83C180
 ADD CX,65535                   ; 83C1FF
 ADD CX,-1                      ; 83C1FF
 ADD CX,-32768                  ; 81C10080
 ADD DX,AX                      ; 01C2
 ADD DX,CX                      ; 01CA
 ADD DX,DX                      ; 01D2
 ADD DX,BX                      ; 01DA
 ADD DX,SP                      ; 01E2
 ADD DX,BP                      ; 01EA
 ADD DX,SI                      ; 01F2
 ADD DX,DI                      ; 01FA
 ADD DX,0                       ; 83C200
 ADD DX,1                       ; 83C201
 ADD DX,127                     ; 83C27F
 ADD DX,128                     ; 81C28000
 ADD DX,-128                    ; 83C280
 ADD DX,-129                    ; 81C27FFF
 ADD DX,255                     ; 81C2FF00
 ADD DX,4660                    ; 81C23412
 ADD DX,65408                   ; 83C280
 ADD DX,65535                   ; 83C2FF
 ADD DX,-1                      ; 83C2FF
 ADD DX,-32768                  ; 81C20080
 ADD BX,AX                      ; 01C3
 ADD BX,CX                      ; 01CB
 ADD BX,DX                      ; 01D3
 ADD BX,BX                      ; 01DB
 ADD BX,SP                      ; 01E3
 ADD BX,BP                      ; 01EB
 ADD BX,SI                      ; 01F3
 ADD BX,DI                      ; 01FB
 ADD BX,0                       ; 83C300
 ADD BX,1                       ; 83C301
 ADD BX,127                     ; 83C37F
 ADD BX,128                     ; 81C38000
 ADD BX,-128                    ; 83C380
 ADD BX,-129                    ; 81C37FFF
 ADD BX,255                     ; 81C3FF00
 ADD BX,4660                    ; 81C33412
 ADD BX,65408                   ; 83C380
 ADD BX,65535                   ; 83C3FF
 ADD BX,-1                      ; 83C3FF
 ADD BX,-32768                  ; 81C30080
 ADD SP,AX                      ; 01C4
 ADD SP,CX                      ; 01CC
 ADD SP,DX                      ; 01D4
 ADD SP,BX                      ; 01DC
 ADD SP,SP                      ; 01E4
 ADD SP,BP                      ; 01EC
 ADD SP,SI                      ; 01F4
 ADD SP,DI                      ; 01FC
 ADD SP,0                       ; 83C400
 ADD SP,1                       ; 83C401
 ADD SP,127                     ; 83C47F
 ADD SP,128                     ; 81C48000
 ADD SP,-128                    ; 83C480
 ADD SP,-129                    ; 81C47FFF
 ADD SP,255                     ; 81C4FF00
 ADD SP,4660                    ; 81C43412
 ADD SP,65408                   ; 83C480
 ADD SP,65535                   ; 83C4FF
 ADD SP,-1                      ; 83C4FF
 ADD SP,-32768                  ; 81C40080
 ADD BP,AX                      ; 01C5
 ADD BP,CX                      ; 01CD
 ADD BP,DX                      ; 01D5
 ADD BP,BX                      ; 01DD
 ADD BP,SP                      ; 01E5
 ADD BP,BP                      ; 01ED
 ADD BP,SI                      ; 01F5
 ADD BP,DI                      ; 01FD
 ADD BP,0                       ; 83C500
 ADD BP,1                       ; 83C501
 ADD BP,127                     ; 83C57F
 ADD BP,128                     ; 81C58000
 ADD BP,-128                    ; 83C580
 ADD BP,-129                    ; 81C57FFF
 ADD BP,255                     ; 81C5FF00
 ADD BP,4660                    ; 81C53412
 ADD BP,65408                   ; 83C580
 ADD BP,65535                   ; 83C5FF
 ADD BP,-1                      ; 83C5FF
 ADD BP,-32768                  ; 81C50080
 ADD SI,AX                      ; 01C6
 ADD SI,CX                      ; 01CE
 ADD SI,DX                      ; 01D6
 ADD SI,BX                      ; 01DE
 ADD SI,SP                      ; 01E6
 ADD SI,BP                      ; 01EE
 ADD SI,SI                      ; 01F6
 ADD SI,DI                      ; 01FE
 ADD SI,0                       ; 83C600
 ADD SI,1                       ; 83C601
 ADD SI,127                     ; 83C67F
 ADD SI,128                     ; 81C68000
 ADD SI,-128                    ; 83C680
 ADD SI,-129                    ; 81C67FFF
 ADD SI,255                     ; 81C6FF00
 ADD SI,4660                    ; 81C63412
 ADD SI,65408                   ; 83C680
 ADD SI,65535                   ; 83C6FF
 ADD SI,-1                      ; 83C6FF
 ADD SI,-32768                  ; 81C60080
 ADD DI,AX                      ; 01C7
 ADD DI,CX                      ; 01CF
 ADD DI,DX                      ; 01D7
 ADD DI,BX                      ; 01DF
 ADD DI,SP                      ; 01E7
 ADD DI,BP                      ; 01EF
 ADD DI,SI                      ; 01F7
 ADD DI,DI                      ; 01FF
 ADD DI,0                       ; 83C700
 ADD DI,1                       ; 83C701
 ADD DI,127                     ; 83C77F
 ADD DI,128                     ; 81C78000
 ADD DI,-128                    ; 83C780
 ADD DI,-129                    ; 81C77FFF
 ADD DI,255                     ; 81C7FF00
 ADD DI,4660                    ; 81C73412
 ADD DI,65408                   ; 83C780
 ADD DI,65535                   ; 83C7FF
 ADD DI,-1                      ; 83C7FF
 ADD DI,-32768                  ; 81C70080
 ADD AL,[BX+SI]                 ; 0200
 ADD DH,[BX+SI]                 ; 0230
 ADD AX,[BX+SI]                 ; 0300
 ADD SI,[BX+SI]                 ; 0330
 ADD [BX+SI],AL                 ; 0000
 ADD [BX+SI],BH                 ; 0038
 ADD [BX+SI],AX                 ; 0100
 ADD [BX+SI],DI                 ; 0138
 ADD BYTE [BX+SI],1             ; 800001
 ADD BYTE [BX+SI],255           ; 8000FF
 ADD BYTE [BX+SI],-1            ; 8000FF
 ADD WORD [BX+SI],1             ; 830001
 ADD WORD [BX+SI],-1            ; 8300FF
 ADD WORD [BX+SI],128           ; 81008000
 ADD WORD [BX+SI],65535         ; 8300FF
 ADD WORD [BX+SI],4660          ; 81003412
 ADD BYTE [BX+SI],CL            ; 0008
 ADD WORD [BX+SI],DX            ; 0110
 ADD AL,[BP]                    ; 024600
 ADD DH,[BP]                    ; 027600
 ADD AX,[BP]                    ; 034600
 ADD SI,[BP]                    ; 037600
 ADD [BP],AL                    ; 004600
 ADD [BP],BH                    ; 007E00
 ADD [BP],AX                    ; 014600
 ADD [BP],DI                    ; 017E00
 ADD BYTE [BP],1                ; 80460001
 ADD BYTE [BP],255              ; 804600FF
 ADD BYTE [BP],-1               ; 804600FF
 ADD WORD [BP],1                ; 83460001
 ADD WORD [BP],-1               ; 834600FF
 ADD WORD [BP],128              ; 8146008000
 ADD WORD [BP],65535            ; 834600FF
 ADD WORD [BP],4660             ; 8146003412
 ADD BYTE [BP],CL               ; 004E00
 ADD WORD [BP],DX               ; 015600
 ADD AL,[DI+5]                  ; 024505
 ADD DH,[DI+5]                  ; 027505
 ADD AX,[DI+5]                  ; 034505
 ADD SI,[DI+5]                  ; 037505
 ADD [DI+5],AL                  ; 004505
 ADD [DI+5],BH                  ; 007D05
 ADD [DI+5],AX                  ; 014505
 ADD [DI+5],DI                  ; 017D05
 ADD BYTE [DI+5],1              ; 80450501
 ADD BYTE [DI+5],255            ; 804505FF
 ADD BYTE [DI+5],-1             ; 804505FF
 ADD WORD [DI+5],1              ; 83450501
 ADD WORD [DI+5],-1             ; 834505FF
 ADD WORD [DI+5],128            ; 8145058000
 ADD WORD [DI+5],65535          ; 834505FF
 ADD WORD [DI+5],4660           ; 8145053412
 ADD BYTE [DI+5],CL             ; 004D05
 ADD WORD [DI+5],DX             ; 015505
 ADD AL,[BX+DI-300]             ; 0281D4FE
 ADD DH,[BX+DI-300]             ; 02B1D4FE
 ADD AX,[BX+DI-300]             ; 0381D4FE
 ADD SI,[BX+DI-300]             ; 03B1D4FE
 ADD [BX+DI-300],AL             ; 0081D4FE
 ADD [BX+DI-300],BH             ; 00B9D4FE
 ADD [BX+DI-300],AX             ; 0181D4FE
 ADD [BX+DI-300],DI             ; 01B9D4FE
 ADD BYTE [BX+DI-300],1         ; 8081D4FE01
 ADD BYTE [BX+DI-300],255       ; 8081D4FEFF
 ADD BYTE [BX+DI-300],-1        ; 8081D4FEFF
 ADD WORD [BX+DI-300],1         ; 8381D4FE01
 ADD WORD [BX+DI-300],-1        ; 8381D4FEFF
 ADD WORD [BX+DI-300],128       ; 8181D4FE8000
 ADD WORD [BX+DI-300],65535     ; 8381D4FEFF
 ADD WORD [BX+DI-300],4660      ; 8181D4FE3412
 ADD BYTE [BX+DI-300],CL        ; 0089D4FE
 ADD WORD [BX+DI-300],DX        ; 0191D4FE
 ADD AL,[4660]                  ; 02063412
 ADD DH,[4660]                  ; 02363412
 ADD AX,[4660]                  ; 03063412
 ADD SI,[4660]                  ; 03363412
 ADD [4660],AL                  ; 00063412
 ADD [4660],BH                  ; 003E3412
 ADD [4660],AX                  ; 01063412
 ADD [4660],DI                  ; 013E3412
 ADD BYTE [4660],1              ; 8006341201
 ADD BYTE [4660],255            ; 80063412FF
 ADD BYTE [4660],-1             ; 80063412FF
 ADD WORD [4660],1              ; 8306341201
 ADD WORD [4660],-1             ; 83063412FF
 ADD WORD [4660],128            ; 810634128000
 ADD WORD [4660],65535          ; 83063412FF
 ADD WORD [4660],4660           ; 810634123412
 ADD BYTE [4660],CL             ; 000E3412
 ADD WORD [4660],DX             ; 01163412
 ADD AL,[ES:BX+SI+1]            ; 26024001
 ADD DH,[ES:BX+SI+1]            ; 26027001
 ADD AX,[ES:BX+SI+1]            ; 26034001
 ADD SI,[ES:BX+SI+1]            ; 26037001
 ADD [ES:BX+SI+1],AL            ; 26004001
 ADD [ES:BX+SI+1],BH            ; 26007801
 ADD [ES:BX+SI+1],AX            ; 26014001
 ADD [ES:BX+SI+1],DI            ; 26017801
 ADD BYTE [ES:BX+SI+1],1        ; 2680400101
 ADD BYTE [ES:BX+SI+1],255      ; 26804001FF
 ADD BYTE [ES:BX+SI+1],-1       ; 26804001FF
 ADD WORD [ES:BX+SI+1],1        ; 2683400101
 ADD WORD [ES:BX+SI+1],-1       ; 26834001FF
 ADD WORD [ES:BX+SI+1],128      ; 268140018000
 ADD WORD [ES:BX+SI+1],65535    ; 26834001FF
 ADD WORD [ES:BX+SI+1],4660     ; 268140013412
 ADD BYTE [ES:BX+SI+1],CL       ; 26004801
 ADD WORD [ES:BX+SI+1],DX       ; 26015001
 OR AL,AL                       ; 08C0
 OR AL,CL                       ; 08C8
 OR AL,DL                       ; 08D0
 OR AL,BL                       ; 08D8
 OR AL,AH                       ; 08E0
 OR AL,CH                       ; 08E8
 OR AL,DH                       ; 08F0
 OR AL,BH                       ; 08F8
 OR AL,0                        ; 0C00
 OR AL,1                        ; 0C01
 OR AL,127                      ; 0C7F
 OR AL,128                      ; 0C80
 OR AL,255                      ; 0CFF
 OR AL,-1                       ; 0CFF
 OR AL,-128                     ; 0C80
 OR CL,AL                       ; 08C1
 OR CL,CL                       ; 08C9
 OR CL,DL                       ; 08D1
 OR CL,BL                       ; 08D9
 OR CL,AH                       ; 08E1
 OR CL,CH                       ; 08E9
 OR CL,DH                       ; 08F1
 OR CL,BH                       ; 08F9
 OR CL,0                        ; 80C900
 OR CL,1                        ; 80C901
 OR CL,127                      ; 80C97F
 OR CL,128                      ; 80C980
 OR CL,255                      ; 80C9FF
 OR CL,-1                       ; 80C9FF
 OR CL,-128                     ; 80C980
 OR DL,AL                       ; 08C2
 OR DL,CL                       ; 08CA
 OR DL,DL                       ; 08D2
 OR DL,BL                       ; 08DA
 OR DL,AH                       ; 08E2
 OR DL,CH                       ; 08EA
 OR DL,DH                       ; 08F2
 OR DL,BH                       ; 08FA
 OR DL,0                        ; 80CA00
 OR DL,1                        ; 80CA01
 OR DL,127                      ; 80CA7F
 OR DL,128                      ; 80CA80
 OR DL,255                      ; 80CAFF
 OR DL,-1                       ; 80CAFF
 OR DL,-128                     ; 80CA80
 OR BL,AL                       ; 08C3
 OR BL,CL                       ; 08CB
 OR BL,DL                       ; 08D3
 OR BL,BL                       ; 08DB
 OR BL,AH                       ; 08E3
 OR BL,CH                       ; 08EB
 OR BL,DH                       ; 08F3
 OR BL,BH                       ; 08FB
 OR BL,0                        ; 80CB00
 OR BL,1                        ; 80CB01
 OR BL,127                      ; 80CB7F
 OR BL,128                      ; 80CB80
 OR BL,255                      ; 80CBFF
 OR BL,-1                       ; 80CBFF
 OR BL,-128                     ; 80CB80
 OR AH,AL                       ; 08C4
 OR AH,CL                       ; 08CC
 OR AH,DL                       ; 08D4
 OR AH,BL                       ; 08DC
 OR AH,AH                       ; 08E4
 OR AH,CH                       ; 08EC
 OR AH,DH                       ; 08F4
 OR AH,BH                       ; 08FC
 OR AH,0                        ; 80CC00
 OR AH,1                        ; 80CC01
 OR AH,127                      ; 80CC7F
 OR AH,128                      ; 80CC80
 OR AH,255                      ; 80CCFF
 OR AH,-1                       ; 80CCFF
 OR AH,-128                     ; 80CC80
 OR CH,AL                       ; 08C5
 OR CH,CL                       ; 08CD
 OR CH,DL                       ; 08D5
 OR CH,BL                       ; 08DD
 OR CH,AH                       ; 08E5
 OR CH,CH                       ; 08ED
 OR CH,DH                       ; 08F5
 OR CH,BH                       ; 08FD
 OR CH,0                        ; 80CD00
 OR CH,1                        ; 80CD01
 OR CH,127                      ; 80CD7F
 OR CH,128                      ; 80CD80
 OR CH,255                      ; 80CDFF
 OR CH,-1                       ; 80CDFF
 OR CH,-128                     ; 80CD80
 OR DH,AL                       ; 08C6
 OR DH,CL                       ; 08CE
 OR DH,DL                       ; 08D6
 OR DH,BL                       ; 08DE
 OR DH,AH                       ; 08E6
 OR DH,CH                       ; 08EE
 OR DH,DH                       ; 08F6
 OR DH,BH                       ; 08FE
 OR DH,0                        ; 80CE00
 OR DH,1                        ; 80CE01
 OR DH,127                      ; 80CE7F
 OR DH,128                      ; 80CE80
 OR DH,255                      ; 80CEFF
 OR DH,-1                       ; 80CEFF
 OR DH,-128                     ; 80CE80
 OR BH,AL                       ; 08C7
 OR BH,CL                       ; 08CF
 OR BH,DL                       ; 08D7
 OR BH,BL                       ; 08DF
 OR BH,AH                       ; 08E7
 OR BH,CH                       ; 08EF
 OR BH,DH                       ; 08F7
 OR BH,BH                       ; 08FF
 OR BH,0                        ; 80CF00
 OR BH,1                        ; 80CF01
 OR BH,127                      ; 80CF7F
 OR BH,128                      ; 80CF80
 OR BH,255                      ; 80CFFF
 OR BH,-1                       ; 80CFFF
 OR BH,-128                     ; 80CF80
 OR AX,AX                       ; 09C0
 OR AX,CX                       ; 09C8
 OR AX,DX                       ; 09D0
 OR AX,BX                       ; 09D8
 OR AX,SP                       ; 09E0
 OR AX,BP                       ; 09E8
 OR AX,SI                       ; 09F0
 OR AX,DI                       ; 09F8
 OR AX,0                        ; 83C800
 OR AX,1                        ; 83C801
 OR AX,127                      ; 83C87F
 OR AX,128                      ; 0D8000
 OR AX,-128                     ; 83C880
 OR AX,-129                     ; 0D7FFF
 OR AX,255                      ; 0DFF00
 OR AX,4660                     ; 0D3412
 OR AX,65408                    ; 83C880
 OR AX,65535                    ; 83C8FF
 OR AX,-1                       ; 83C8FF
 OR AX,-32768                   ; 0D0080
 OR CX,AX                       ; 09C1
 OR CX,CX                       ; 09C9
 OR CX,DX                       ; 09D1
 OR CX,BX                       ; 09D9
 OR CX,SP                       ; 09E1
 OR CX,BP                       ; 09E9
 OR CX,SI                       ; 09F1
 OR CX,DI                       ; 09F9
 OR CX,0                        ; 83C900
 OR CX,1                        ; 83C901
 OR CX,127                      ; 83C97F
 OR CX,128                      ; 81C98000
 OR CX,-128                     ; 83C980
 OR CX,-129                     ; 81C97FFF
 OR CX,255                      ; 81C9FF00
 OR CX,4660                     ; 81C93412
 OR CX,65408                    ; 83C980
 OR CX,65535                    ; 83C9FF
 OR CX,-1                       ; 83C9FF
 OR CX,-32768                   ; 81C90080
 OR DX,AX                       ; 09C2
 OR DX,CX                       ; 09CA
 OR DX,DX                       ; 09D2
 OR DX,BX                       ; 09DA
 OR DX,SP                       ; 09E2
 OR DX,BP                       ; 09EA
 OR DX,SI                       ; 09F2
 OR DX,DI                       ; 09FA
 OR DX,0                        ; 83CA00
 OR DX,1                        ; 83CA01
 OR DX,127                      ; 83CA7F
 OR DX,128                      ; 81CA8000
 OR DX,-128                     ; 83CA80
 OR DX,-129                     ; 81CA7FFF
 OR DX,255                      ; 81CAFF00
 OR DX,4660                     ; 81CA3412
 OR DX,65408                    ; 83CA80
 OR DX,65535                    ; 83CAFF
 OR DX,-1                       ; 83CAFF
 OR DX,-32768                   ; 81CA0080
 OR BX,AX                       ; 09C3
 OR BX,CX                       ; 09CB
 OR BX,DX                       ; 09D3
 OR BX,BX                       ; 09DB
 OR BX,SP                       ; 09E3
 OR BX,BP                       ; 09EB
 OR BX,SI                       ; 09F3
 OR BX,DI                       ; 09FB
 OR BX,0                        ; 83CB00
 OR BX,1                        ; 83CB01
 OR BX,127                      ; 83CB7F
 OR BX,128                      ; 81CB8000
 OR BX,-128                     ; 83CB80
 OR BX,-129                     ; 81CB7FFF
 OR BX,255                      ; 81CBFF00
 OR BX,4660                     ; 81CB3412
 OR BX,65408                    ; 83CB80
 OR BX,65535                    ; 83CBFF
 OR BX,-1                       ; 83CBFF
 OR BX,-32768                   ; 81CB0080
 OR SP,AX                       ; 09C4
 OR SP,CX                       ; 09CC
 OR SP,DX                       ; 09D4
 OR SP,BX                       ; 09DC
 OR SP,SP                       ; 09E4
 OR SP,BP                       ; 09EC
 OR SP,SI                       ; 09F4
 OR SP,DI                       ; 09FC
 OR SP,0                        ; 83CC00
 OR SP,1                        ; 83CC01
 OR SP,127                      ; 83CC7F
 OR SP,128                      ; 81CC8000
 OR SP,-128                     ; 83CC80
 OR SP,-129                     ; 81CC7FFF
 OR SP,255                      ; 81CCFF00
 OR SP,4660                     ; 81CC3412
 OR SP,65408                    ; 83CC80
 OR SP,65535                    ; 83CCFF
 OR SP,-1                       ; 83CCFF
 OR SP,-32768                   ; 81CC0080
 OR BP,AX                       ; 09C5
 OR BP,CX                       ; 09CD
 OR BP,DX                       ; 09D5
 OR BP,BX                       ; 09DD
 OR BP,SP                       ; 09E5
 OR BP,BP                       ; 09ED
 OR BP,SI                       ; 09F5
 OR BP,DI                       ; 09FD
 OR BP,0                        ; 83CD00
 OR BP,1                        ; 83CD01
 OR BP,127                      ; 83CD7F
 OR BP,128                      ; 81CD8000
 OR BP,-128                     ; 83CD80
 OR BP,-129                     ; 81CD7FFF
 OR BP,255                      ; 81CDFF00
 OR BP,4660                     ; 81CD3412
 OR BP,65408                    ; 83CD80
 OR BP,65535                    ; 83CDFF
 OR BP,-1                       ; 83CDFF
 OR BP,-32768                   ; 81CD0080
 OR SI,AX                       ; 09C6
 OR SI,CX                       ; 09CE
 OR SI,DX                       ; 09D6
 OR SI,BX                       ; 09DE
 OR SI,SP                       ; 09E6
 OR SI,BP                       ; 09EE
 OR SI,SI                       ; 09F6
 OR SI,DI                       ; 09FE
 OR SI,0                        ; 83CE00
 OR SI,1                        ; 83CE01
 OR SI,127                      ; 83CE7F
 OR SI,128                      ; 81CE8000
 OR SI,-128                     ; 83CE80
 OR SI,-129                     ; 81CE7FFF
 OR SI,255                      ; 81CEFF00
 OR SI,4660                     ; 81CE3412
 OR SI,65408                    ; 83CE80
 OR SI,65535                    ; 83CEFF
 OR SI,-1                       ; 83CEFF
 OR SI,-32768                   ; 81CE0080
 OR DI,AX                       ; 09C7
 OR DI,CX                       ; 09CF
 OR DI,DX                       ; 09D7
 OR DI,BX                       ; 09DF
 OR DI,SP                       ; 09E7
 OR DI,BP                       ; 09EF
 OR DI,SI                       ; 09F7
 OR DI,DI                       ; 09FF
 OR DI,0                        ; 83CF00
 OR DI,1                        ; 83CF01
 OR DI,127                      ; 83CF7F
 OR DI,128                      ; 81CF8000
 OR DI,-128                     ; 83CF80
 OR DI,-129                     ; 81CF7FFF
 OR DI,255                      ; 81CFFF00
 OR DI,4660                     ; 81CF3412
 OR DI,65408                    ; 83CF80
 OR DI,65535                    ; 83CFFF
 OR DI,-1                       ; 83CFFF
 OR DI,-32768                   ; 81CF0080
 OR AL,[BX+SI]                  ; 0A00
 OR DH,[BX+SI]                  ; 0A30
 OR AX,[BX+SI]                  ; 0B00
 OR SI,[BX+SI]                  ; 0B30
 OR [BX+SI],AL                  ; 0800
 OR [BX+SI],BH                  ; 0838
 OR [BX+SI],AX                  ; 0900
 OR [BX+SI],DI                  ; 0938
 OR BYTE [BX+SI],1              ; 800801
 OR BYTE [BX+SI],255            ; 8008FF
 OR BYTE [BX+SI],-1             ; 8008FF
 OR WORD [BX+SI],1              ; 830801
 OR WORD [BX+SI],-1             ; 8308FF
 OR WORD [BX+SI],128            ; 81088000
 OR WORD [BX+SI],65535          ; 8308FF
 OR WORD [BX+SI],4660           ; 81083412
 OR BYTE [BX+SI],CL             ; 0808
 OR WORD [BX+SI],DX             ; 0910
 OR AL,[BP]                     ; 0A4600
 OR DH,[BP]                     ; 0A7600
 OR AX,[BP]                     ; 0B4600
 OR SI,[BP]                     ; 0B7600
 OR [BP],AL                     ; 084600
 OR [BP],BH                     ; 087E00
 OR [BP],AX                     ; 094600
 OR [BP],DI                     ; 097E00
 OR BYTE [BP],1                 ; 804E0001
 OR BYTE [BP],255               ; 804E00FF
 OR BYTE [BP],-1                ; 804E00FF
 OR WORD [BP],1                 ; 834E0001
 OR WORD [BP],-1                ; 834E00FF
 OR WORD [BP],128               ; 814E008000
 OR WORD [BP],65535             ; 834E00FF
 OR WORD [BP],4660              ; 814E003412
 OR BYTE [BP],CL                ; 084E00
 OR WORD [BP],DX                ; 095600
 OR AL,[DI+5]                   ; 0A4505
 OR DH,[DI+5]                   ; 0A7505
 OR AX,[DI+5]                   ; 0B4505
 OR SI,[DI+5]                   ; 0B7505
 OR [DI+5],AL                   ; 084505
 OR [DI+5],BH                   ; 087D05
 OR [DI+5],AX                   ; 094505
 OR [DI+5],DI                   ; 097D05
 OR BYTE [DI+5],1               ; 804D0501
 OR BYTE [DI+5],255             ; 804D05FF
 OR BYTE [DI+5],-1              ; 804D05FF
 OR WORD [DI+5],1               ; 834D0501
 OR WORD [DI+5],-1              ; 834D05FF
 OR WORD [DI+5],128             ; 814D058000
 OR WORD [DI+5],65535           ; 834D05FF
 OR WORD [DI+5],4660            ; 814D053412
 OR BYTE [DI+5],CL              ; 084D05
 OR WORD [DI+5],DX              ; 095505
 OR AL,[BX+DI-300]              ; 0A81D4FE
 OR DH,[BX+DI-300]              ; 0AB1D4FE
 OR AX,[BX+DI-300]              ; 0B81D4FE
 OR SI,[BX+DI-300]              ; 0BB1D4FE
 OR [BX+DI-300],AL              ; 0881D4FE
 OR [BX+DI-300],BH              ; 08B9D4FE
 OR [BX+DI-300],AX              ; 0981D4FE
 OR [BX+DI-300],DI              ; 09B9D4FE
 OR BYTE [BX+DI-300],1          ; 8089D4FE01
 OR BYTE [BX+DI-300],255        ; 8089D4FEFF
 OR BYTE [BX+DI-300],-1         ; 8089D4FEFF
 OR WORD [BX+DI-300],1          ; 8389D4FE01
 OR WORD [BX+DI-300],-1         ; 8389D4FEFF
 OR WORD [BX+DI-300],128        ; 8189D4FE8000
 OR WORD [BX+DI-300],65535      ; 8389D4FEFF
 OR WORD [BX+DI-300],4660       ; 8189D4FE3412
 OR BYTE [BX+DI-300],CL         ; 0889D4FE
 OR WORD [BX+DI-300],DX         ; 0991D4FE
 OR AL,[4660]                   ; 0A063412
 OR DH,[4660]                   ; 0A363412
 OR AX,[4660]                   ; 0B063412
 OR SI,[4660]                   ; 0B363412
 OR [4660],AL                   ; 08063412
 OR [4660],BH                   ; 083E3412
 OR [4660],AX                   ; 09063412
 OR [4660],DI                   ; 093E3412
 OR BYTE [4660],1               ; 800E341201
 OR BYTE [4660],255             ; 800E3412FF
 OR BYTE [4660],-1              ; 800E3412FF
 OR WORD [4660],1               ; 830E341201
 OR WORD [4660],-1              ; 830E3412FF
 OR WORD [4660],128             ; 810E34128000
 OR WORD [4660],65535           ; 830E3412FF
 OR WORD [4660],4660            ; 810E34123412
 OR BYTE [4660],CL              ; 080E3412
 OR WORD [4660],DX              ; 09163412
 OR AL,[ES:BX+SI+1]             ; 260A4001
 OR DH,[ES:BX+SI+1]             ; 260A7001
 OR AX,[ES:BX+SI+1]             ; 260B4001
 OR SI,[ES:BX+SI+1]             ; 260B7001
 OR [ES:BX+SI+1],AL             ; 26084001
 OR [ES:BX+SI+1],BH             ; 26087801
 OR [ES:BX+SI+1],AX             ; 26094001
 OR [ES:BX+SI+1],DI             ; 26097801
 OR BYTE [ES:BX+SI+1],1         ; 2680480101
 OR BYTE [ES:BX+SI+1],255       ; 26804801FF
 OR BYTE [ES:BX+SI+1],-1        ; 26804801FF
 OR WORD [ES:BX+SI+1],1         ; 2683480101
 OR WORD [ES:BX+SI+1],-1        ; 26834801FF
 OR WORD [ES:BX+SI+1],128       ; 268148018000
 OR WORD [ES:BX+SI+1],65535     ; 26834801FF
 OR WORD [ES:BX+SI+1],4660      ; 268148013412
 OR BYTE [ES:BX+SI+1],CL        ; 26084801
 OR WORD [ES:BX+SI+1],DX        ; 26095001
 ADC AL,AL                      ; 10C0
 ADC AL,CL                      ; 10C8
 ADC AL,DL                      ; 10D0
 ADC AL,BL                      ; 10D8
 ADC AL,AH                      ; 10E0
 ADC AL,CH                      ; 10E8
 ADC AL,DH                      ; 10F0
 ADC AL,BH                      ; 10F8
 ADC AL,0                       ; 1400
 ADC AL,1                       ; 1401
 ADC AL,127                     ; 147F
 ADC AL,128                     ; 1480
 ADC AL,255                     ; 14FF
 ADC AL,-1                      ; 14FF
 ADC AL,-128                    ; 1480
 ADC CL,AL                      ; 10C1
 ADC CL,CL                      ; 10C9
 ADC CL,DL                      ; 10D1
 ADC CL,BL                      ; 10D9
 ADC CL,AH                      ; 10E1
 ADC CL,CH                      ; 10E9
 ADC CL,DH                      ; 10F1
 ADC CL,BH                      ; 10F9
 ADC CL,0                       ; 80D100
 ADC CL,1                       ; 80D101
 ADC CL,127                     ; 80D17F
 ADC CL,128                     ; 80D180
 ADC CL,255                     ; 80D1FF
 ADC CL,-1                      ; 80D1FF
 ADC CL,-128                    ; 80D180
 ADC DL,AL                      ; 10C2
 ADC DL,CL                      ; 10CA
 ADC DL,DL                      ; 10D2
 ADC DL,BL                      ; 10DA
 ADC DL,AH                      ; 10E2
 ADC DL,CH                      ; 10EA
 ADC DL,DH                      ; 10F2
 ADC DL,BH                      ; 10FA
 ADC DL,0                       ; 80D200
 ADC DL,1                       ; 80D201
 ADC DL,127                     ; 80D27F
 ADC DL,128                     ; 80D280
 ADC DL,255                     ; 80D2FF
 ADC DL,-1                      ; 80D2FF
 ADC DL,-128                    ; 80D280
 ADC BL,AL                      ; 10C3
 ADC BL,CL                      ; 10CB
 ADC BL,DL                      ; 10D3
 ADC BL,BL                      ; 10DB
 ADC BL,AH                      ; 10E3
 ADC BL,CH                      ; 10EB
 ADC BL,DH                      ; 10F3
 ADC BL,BH                      ; 10FB
 ADC BL,0                       ; 80D300
 ADC BL,1                       ; 80D301
 ADC BL,127                     ; 80D37F
 ADC BL,128                     ; 80D380
 ADC BL,255                     ; 80D3FF
 ADC BL,-1                      ; 80D3FF
 ADC BL,-128                    ; 80D380
 ADC AH,AL                      ; 10C4
 ADC AH,CL                      ; 10CC
 ADC AH,DL                      ; 10D4
 ADC AH,BL                      ; 10DC
 ADC AH,AH                      ; 10E4
 ADC AH,CH                      ; 10EC
 ADC AH,DH                      ; 10F4
 ADC AH,BH                      ; 10FC
 ADC AH,0                       ; 80D400
 ADC AH,1                       ; 80D401
 ADC AH,127                     ; 80D47F
 ADC AH,128                     ; 80D480
 ADC AH,255                     ; 80D4FF
 ADC AH,-1                      ; 80D4FF
 ADC AH,-128                    ; 80D480
 ADC CH,AL                      ; 10C5
 ADC CH,CL                      ; 10CD
 ADC CH,DL                      ; 10D5
 ADC CH,BL                      ; 10DD
 ADC CH,AH                      ; 10E5
 ADC CH,CH                      ; 10ED
 ADC CH,DH                      ; 10F5
 ADC CH,BH                      ; 10FD
 ADC CH,0                       ; 80D500
 ADC CH,1                       ; 80D501
 ADC CH,127                     ; 80D57F
 ADC CH,128                     ; 80D580
 ADC CH,255                     ; 80D5FF
 ADC CH,-1                      ; 80D5FF
 ADC CH,-128                    ; 80D580
 ADC DH,AL                      ; 10C6
 ADC DH,CL                      ; 10CE
 ADC DH,DL                      ; 10D6
 ADC DH,BL                      ; 10DE
 ADC DH,AH                      ; 10E6
 ADC DH,CH                      ; 10EE
 ADC DH,DH                      ; 10F6
 ADC DH,BH                      ; 10FE
 ADC DH,0                       ; 80D600
 ADC DH,1                       ; 80D601
 ADC DH,127                     ; 80D67F
 ADC DH,128                     ; 80D680
 ADC DH,255                     ; 80D6FF
 ADC DH,-1                      ; 80D6FF
 ADC DH,-128                    ; 80D680
 ADC BH,AL                      ; 10C7
 ADC BH,CL                      ; 10CF
 ADC BH,DL                      ; 10D7
 ADC BH,BL                      ; 10DF
 ADC BH,AH                      ; 10E7
 ADC BH,CH                      ; 10EF
 ADC BH,DH                      ; 10F7
 ADC BH,BH                      ; 10FF
 ADC BH,0                       ; 80D700
 ADC BH,1                       ; 80D701
 ADC BH,127                     ; 80D77F
 ADC BH,128                     ; 80D780
 ADC BH,255                     ; 80D7FF
 ADC BH,-1                      ; 80D7FF
 ADC BH,-128                    ; 80D780
 ADC AX,AX                      ; 11C0
 ADC AX,CX                      ; 11C8
 ADC AX,DX                      ; 11D0
 ADC AX,BX                      ; 11D8
 ADC AX,SP                      ; 11E0
 ADC AX,BP                      ; 11E8
 ADC AX,SI                      ; 11F0
 ADC AX,DI                      ; 11F8
 ADC AX,0                       ; 83D000
 ADC AX,1                       ; 83D001
 ADC AX,127                     ; 83D07F
 ADC AX,128                     ; 158000
 ADC AX,-128                    ; 83D080
 ADC AX,-129                    ; 157FFF
 ADC AX,255                     ; 15FF00
 ADC AX,4660                    ; 153412
 ADC AX,65408                   ; 83D080
 ADC AX,65535                   ; 83D0FF
 ADC AX,-1                      ; 83D0FF
 ADC AX,-32768                  ; 150080
 ADC CX,AX                      ; 11C1
 ADC CX,CX                      ; 11C9
 ADC CX,DX                      ; 11D1
 ADC CX,BX                      ; 11D9
 ADC CX,SP                      ; 11E1
 ADC CX,BP                      ; 11E9
 ADC CX,SI                      ; 11F1
 ADC CX,DI                      ; 11F9
 ADC CX,0                       ; 83D100
 ADC CX,1                       ; 83D101
 ADC CX,127                     ; 83D17F
 ADC CX,128                     ; 81D18000
 ADC CX,-128                    ; 83D180
 ADC CX,-129                    ; 81D17FFF
 ADC CX,255                     ; 81D1FF00
 ADC CX,4660                    ; 81D13412
 ADC CX,65408                   ; 83D180
 ADC CX,65535                   ; 83D1FF
 ADC CX,-1                      ; 83D1FF
 ADC CX,-32768                  ; 81D10080
 ADC DX,AX                      ; 11C2
 ADC DX,CX                      ; 11CA
 ADC DX,DX                      ; 11D2
 ADC DX,BX                      ; 11DA
 ADC DX,SP                      ; 11E2
 ADC DX,BP                      ; 11EA
 ADC DX,SI                      ; 11F2
 ADC DX,DI                      ; 11FA
 ADC DX,0                       ; 83D200
 ADC DX,1                       ; 83D201
 ADC DX,127                     ; 83D27F
 ADC DX,128                     ; 81D28000
 ADC DX,-128                    ; 83D280
 ADC DX,-129                    ; 81D27FFF
 ADC DX,255                     ; 81D2FF00
 ADC DX,4660                    ; 81D23412
 ADC DX,65408                   ; 83D280
 ADC DX,65535                   ; 83D2FF
 ADC DX,-1                      ; 83D2FF
 ADC DX,-32768                  ; 81D20080
 ADC BX,AX                      ; 11C3
 ADC BX,CX                      ; 11CB
 ADC BX,DX                      ; 11D3
 ADC BX,BX                      ; 11DB
 ADC BX,SP                      ; 11E3
 ADC BX,BP                      ; 11EB
 ADC BX,SI                      ; 11F3
 ADC BX,DI                      ; 11FB
 ADC BX,0                       ; 83D300
 ADC BX,1                       ; 83D301
 ADC BX,127                     ; 83D37F
 ADC BX,128                     ; 81D38000
 ADC BX,-128                    ; 83D380
 ADC BX,-129                    ; 81D37FFF
 ADC BX,255                     ; 81D3FF00
 ADC BX,4660                    ; 81D33412
 ADC BX,65408                   ; 83D380
 ADC BX,65535                   ; 83D3FF
 ADC BX,-1                      ; 83D3FF
 ADC BX,-32768                  ; 81D30080
 ADC SP,AX                      ; 11C4
 ADC SP,CX                      ; 11CC
 ADC SP,DX                      ; 11D4
 ADC SP,BX                      ; 11DC
 ADC SP,SP                      ; 11E4
 ADC SP,BP                      ; 11EC
 ADC SP,SI                      ; 11F4
 ADC SP,DI                      ; 11FC
 ADC SP,0                       ; 83D400
 ADC SP,1                       ; 83D401
 ADC SP,127                     ; 83D47F
 ADC SP,128                     ; 81D48000
 ADC SP,-128                    ; 83D480
 ADC SP,-129                    ; 81D47FFF
 ADC SP,255                     ; 81D4FF00
 ADC SP,4660                    ; 81D43412
 ADC SP,65408                   ; 83D480
 ADC SP,65535                   ; 83D4FF
 ADC SP,-1                      ; 83D4FF
 ADC SP,-32768                  ; 81D40080
 ADC BP,AX                      ; 11C5
 ADC BP,CX                      ; 11CD
 ADC BP,DX                      ; 11D5
 ADC BP,BX                      ; 11DD
 ADC BP,SP                      ; 11E5
 ADC BP,BP                      ; 11ED
 ADC BP,SI                      ; 11F5
 ADC BP,DI                      ; 11FD
 ADC BP,0                       ; 83D500
 ADC BP,1                       ; 83D501
 ADC BP,127                     ; 83D57F
 ADC BP,128                     ; 81D58000
 ADC BP,-128                    ; 83D580
 ADC BP,-129                    ; 81D57FFF
 ADC BP,255                     ; 81D5FF00
 ADC BP,4660                    ; 81D53412
 ADC BP,65408                   ; 83D580
 ADC BP,65535                   ; 83D5FF
 ADC BP,-1                      ; 83D5FF
 ADC BP,-32768                  ; 81D50080
 ADC SI,AX                      ; 11C6
 ADC SI,CX                      ; 11CE
 ADC SI,DX                      ; 11D6
 ADC SI,BX                      ; 11DE
 ADC SI,SP                      ; 11E6
 ADC SI,BP                      ; 11EE
 ADC SI,SI                      ; 11F6
 ADC SI,DI                      ; 11FE
 ADC SI,0                       ; 83D600
 ADC SI,1                       ; 83D601
 ADC SI,127                     ; 83D67F
 ADC SI,128                     ; 81D68000
 ADC SI,-128                    ; 83D680
 ADC SI,-129                    ; 81D67FFF
 ADC SI,255                     ; 81D6FF00
 ADC SI,4660                    ; 81D63412
 ADC SI,65408                   ; 83D680
 ADC SI,65535                   ; 83D6FF
 ADC SI,-1                      ; 83D6FF
 ADC SI,-32768                  ; 81D60080
 ADC DI,AX                      ; 11C7
 ADC DI,CX                      ; 11CF
 ADC DI,DX                      ; 11D7
 ADC DI,BX                      ; 11DF
 ADC DI,SP                      ; 11E7
 ADC DI,BP                      ; 11EF
 ADC DI,SI                      ; 11F7
 ADC DI,DI                      ; 11FF
 ADC DI,0                       ; 83D700
 ADC DI,1                       ; 83D701
 ADC DI,127                     ; 83D77F
 ADC DI,128                     ; 81D78000
 ADC DI,-128                    ; 83D780
 ADC DI,-129                    ; 81D77FFF
 ADC DI,255                     ; 81D7FF00
 ADC DI,4660                    ; 81D73412
 ADC DI,65408                   ; 83D780
 ADC DI,65535                   ; 83D7FF
 ADC DI,-1                      ; 83D7FF
 ADC DI,-32768                  ; 81D70080
 ADC AL,[BX+SI]                 ; 1200
 ADC DH,[BX+SI]                 ; 1230
 ADC AX,[BX+SI]                 ; 1300
 ADC SI,[BX+SI]                 ; 1330
 ADC [BX+SI],AL                 ; 1000
 ADC [BX+SI],BH                 ; 1038
 ADC [BX+SI],AX                 ; 1100
 ADC [BX+SI],DI                 ; 1138
 ADC BYTE [BX+SI],1             ; 801001
 ADC BYTE [BX+SI],255           ; 8010FF
 ADC BYTE [BX+SI],-1            ; 8010FF
 ADC WORD [BX+SI],1             ; 831001
 ADC WORD [BX+SI],-1            ; 8310FF
 ADC WORD [BX+SI],128           ; 81108000
 ADC WORD [BX+SI],65535         ; 8310FF
 ADC WORD [BX+SI],4660          ; 81103412
 ADC BYTE [BX+SI],CL            ; 1008
 ADC WORD [BX+SI],DX            ; 1110
 ADC AL,[BP]                    ; 124600
 ADC DH,[BP]                    ; 127600
 ADC AX,[BP]                    ; 134600
 ADC SI,[BP]                    ; 137600
 ADC [BP],AL                    ; 104600
 ADC [BP],BH                    ; 107E00
 ADC [BP],AX                    ; 114600
 ADC [BP],DI                    ; 117E00
 ADC BYTE [BP],1                ; 80560001
 ADC BYTE [BP],255              ; 805600FF
 ADC BYTE [BP],-1               ; 805600FF
 ADC WORD [BP],1                ; 83560001
 ADC WORD [BP],-1               ; 835600FF
 ADC WORD [BP],128              ; 8156008000
 ADC WORD [BP],65535            ; 835600FF
 ADC WORD [BP],4660             ; 8156003412
 ADC BYTE [BP],CL               ; 104E00
 ADC WORD [BP],DX               ; 115600
 ADC AL,[DI+5]                  ; 124505
 ADC DH,[DI+5]                  ; 127505
 ADC AX,[DI+5]                  ; 134505
 ADC SI,[DI+5]                  ; 137505
 ADC [DI+5],AL                  ; 104505
 ADC [DI+5],BH                  ; 107D05
 ADC [DI+5],AX                  ; 114505
 ADC [DI+5],DI                  ; 117D05
 ADC BYTE [DI+5],1              ; 80550501
 ADC BYTE [DI+5],255            ; 805505FF
 ADC BYTE [DI+5],-1             ; 805505FF
 ADC WORD [DI+5],1              ; 83550501
 ADC WORD [DI+5],-1             ; 835505FF
 ADC WORD [DI+5],128            ; 8155058000
 ADC WORD [DI+5],65535          ; 835505FF
 ADC WORD [DI+5],4660           ; 8155053412
 ADC BYTE [DI+5],CL             ; 104D05
 ADC WORD [DI+5],DX             ; 115505
 ADC AL,[BX+DI-300]             ; 1281D4FE
 ADC DH,[BX+DI-300]             ; 12B1D4FE
 ADC AX,[BX+DI-300]             ; 1381D4FE
 ADC SI,[BX+DI-300]             ; 13B1D4FE
 ADC [BX+DI-300],AL             ; 1081D4FE
 ADC [BX+DI-300],BH             ; 10B9D4FE
 ADC [BX+DI-300],AX             ; 1181D4FE
 ADC [BX+DI-300],DI             ; 11B9D4FE
 ADC BYTE [BX+DI-300],1         ; 8091D4FE01
 ADC BYTE [BX+DI-300],255       ; 8091D4FEFF
 ADC BYTE [BX+DI-300],-1        ; 8091D4FEFF
 ADC WORD [BX+DI-300],1         ; 8391D4FE01
 ADC WORD [BX+DI-300],-1        ; 8391D4FEFF
 ADC WORD [BX+DI-300],128       ; 8191D4FE8000
 ADC WORD [BX+DI-300],65535     ; 8391D4FEFF
 ADC WORD [BX+DI-300],4660      ; 8191D4FE3412
 ADC BYTE [BX+DI-300],CL        ; 1089D4FE
 ADC WORD [BX+DI-300],DX        ; 1191D4FE
 ADC AL,[4660]                  ; 12063412
 ADC DH,[4660]                  ; 12363412
 ADC AX,[4660]                  ; 13063412
 ADC SI,[4660]                  ; 13363412
 ADC [4660],AL                  ; 10063412
 ADC [4660],BH                  ; 103E3412
 ADC [4660],AX                  ; 11063412
 ADC [4660],DI                  ; 113E3412
 ADC BYTE [4660],1              ; 8016341201
 ADC BYTE [4660],255            ; 80163412FF
 ADC BYTE [4660],-1             ; 80163412FF
 ADC WORD [4660],1              ; 8316341201
 ADC WORD [4660],-1             ; 83163412FF
 ADC WORD [4660],128            ; 811634128000
 ADC WORD [4660],65535          ; 83163412FF
 ADC WORD [4660],4660           ; 811634123412
 ADC BYTE [4660],CL             ; 100E3412
 ADC WORD [4660],DX             ; 11163412
 ADC AL,[ES:BX+SI+1]            ; 26124001
 ADC DH,[ES:BX+SI+1]            ; 26127001
 ADC AX,[ES:BX+SI+1]            ; 26134001
 ADC SI,[ES:BX+SI+1]            ; 26137001
 ADC [ES:BX+SI+1],AL            ; 26104001
 ADC [ES:BX+SI+1],BH            ; 26107801
 ADC [ES:BX+SI+1],AX            ; 26114001
 ADC [ES:BX+SI+1],DI            ; 26117801
 ADC BYTE [ES:BX+SI+1],1        ; 2680500101
 ADC BYTE [ES:BX+SI+1],255      ; 26805001FF
 ADC BYTE [ES:BX+SI+1],-1       ; 26805001FF
 ADC WORD [ES:BX+SI+1],1        ; 2683500101
 ADC WORD [ES:BX+SI+1],-1       ; 26835001FF
 ADC WORD [ES:BX+SI+1],128      ; 268150018000
 ADC WORD [ES:BX+SI+1],65535    ; 26835001FF
 ADC WORD [ES:BX+SI+1],4660     ; 268150013412
 ADC BYTE [ES:BX+SI+1],CL       ; 26104801
 ADC WORD [ES:BX+SI+1],DX       ; 26115001
 SBB AL,AL                      ; 18C0
 SBB AL,CL                      ; 18C8
 SBB AL,DL                      ; 18D0
 SBB AL,BL                      ; 18D8
 SBB AL,AH                      ; 18E0
 SBB AL,CH                      ; 18E8
 SBB AL,DH                      ; 18F0
 SBB AL,BH                      ; 18F8
 SBB AL,0                       ; 1C00
 SBB AL,1                       ; 1C01
 SBB AL,127                     ; 1C7F
 SBB AL,128                     ; 1C80
 SBB AL,255                     ; 1CFF
 SBB AL,-1                      ; 1CFF
 SBB AL,-128                    ; 1C80
 SBB CL,AL                      ; 18C1
 SBB CL,CL                      ; 18C9
 SBB CL,DL                      ; 18D1
 SBB CL,BL                      ; 18D9
 SBB CL,AH                      ; 18E1
 SBB CL,CH                      ; 18E9
 SBB CL,DH                      ; 18F1
 SBB CL,BH                      ; 18F9
 SBB CL,0                       ; 80D900
 SBB CL,1                       ; 80D901
 SBB CL,127                     ; 80D97F
 SBB CL,128                     ; 80D980
 SBB CL,255                     ; 80D9FF
 SBB CL,-1                      ; 80D9FF
 SBB CL,-128                    ; 80D980
 SBB DL,AL                      ; 18C2
 SBB DL,CL                      ; 18CA
 SBB DL,DL                      ; 18D2
 SBB DL,BL                      ; 18DA
 SBB DL,AH                      ; 18E2
 SBB DL,CH                      ; 18EA
 SBB DL,DH                      ; 18F2
 SBB DL,BH                      ; 18FA
 SBB DL,0                       ; 80DA00
 SBB DL,1                       ; 80DA01
 SBB DL,127                     ; 80DA7F
 SBB DL,128                     ; 80DA80
 SBB DL,255                     ; 80DAFF
 SBB DL,-1                      ; 80DAFF
 SBB DL,-128                    ; 80DA80
 SBB BL,AL                      ; 18C3
 SBB BL,CL                      ; 18CB
 SBB BL,DL                      ; 18D3
 SBB BL,BL                      ; 18DB
 SBB BL,AH                      ; 18E3
 SBB BL,CH                      ; 18EB
 SBB BL,DH                      ; 18F3
 SBB BL,BH                      ; 18FB
 SBB BL,0                       ; 80DB00
 SBB BL,1                       ; 80DB01
 SBB BL,127                     ; 80DB7F
 SBB BL,128                     ; 80DB80
 SBB BL,255                     ; 80DBFF
 SBB BL,-1                      ; 80DBFF
 SBB BL,-128                    ; 80DB80
 SBB AH,AL                      ; 18C4
 SBB AH,CL                      ; 18CC
 SBB AH,DL                      ; 18D4
 SBB AH,BL                      ; 18DC
 SBB AH,AH                      ; 18E4
 SBB AH,CH                      ; 18EC
 SBB AH,DH                      ; 18F4
 SBB AH,BH                      ; 18FC
 SBB AH,0                       ; 80DC00
 SBB AH,1                       ; 80DC01
 SBB AH,127                     ; 80DC7F
 SBB AH,128                     ; 80DC80
 SBB AH,255                     ; 80DCFF
 SBB AH,-1                      ; 80DCFF
 SBB AH,-128                    ; 80DC80
 SBB CH,AL                      ; 18C5
 SBB CH,CL                      ; 18CD
 SBB CH,DL                      ; 18D5
 SBB CH,BL                      ; 18DD
 SBB CH,AH                      ; 18E5
 SBB CH,CH                      ; 18ED
 SBB CH,DH                      ; 18F5
 SBB CH,BH                      ; 18FD
 SBB CH,0                       ; 80DD00
 SBB CH,1                       ; 80DD01
 SBB CH,127                     ; 80DD7F
 SBB CH,128                     ; 80DD80
 SBB CH,255                     ; 80DDFF
 SBB CH,-1                      ; 80DDFF
 SBB CH,-128                    ; 80DD80
 SBB DH,AL                      ; 18C6
 SBB DH,CL                      ; 18CE
 SBB DH,DL                      ; 18D6
 SBB DH,BL                      ; 18DE
 SBB DH,AH                      ; 18E6
 SBB DH,CH                      ; 18EE
 SBB DH,DH                      ; 18F6
 SBB DH,BH                      ; 18FE
 SBB DH,0                       ; 80DE00
 SBB DH,1                       ; 80DE01
 SBB DH,127                     ; 80DE7F
 SBB DH,128                     ; 80DE80
 SBB DH,255                     ; 80DEFF
 SBB DH,-1                      ; 80DEFF
 SBB DH,-128                    ; 80DE80
 SBB BH,AL                      ; 18C7
 SBB BH,CL                      ; 18CF
 SBB BH,DL                      ; 18D7
 SBB BH,BL                      ; 18DF
 SBB BH,AH                      ; 18E7
 SBB BH,CH                      ; 18EF
 SBB BH,DH                      ; 18F7
 SBB BH,BH                      ; 18FF
 SBB BH,0                       ; 80DF00
 SBB BH,1                       ; 80DF01
 SBB BH,127                     ; 80DF7F
 SBB BH,128                     ; 80DF80
 SBB BH,255                     ; 80DFFF
 SBB BH,-1                      ; 80DFFF
 SBB BH,-128                    ; 80DF80
 SBB AX,AX                      ; 19C0
 SBB AX,CX                      ; 19C8
 SBB AX,DX                      ; 19D0
 SBB AX,BX                      ; 19D8
 SBB AX,SP                      ; 19E0
 SBB AX,BP                      ; 19E8
 SBB AX,SI                      ; 19F0
 SBB AX,DI                      ; 19F8
 SBB AX,0                       ; 83D800
 SBB AX,1                       ; 83D801
 SBB AX,127                     ; 83D87F
 SBB AX,128                     ; 1D8000
 SBB AX,-128                    ; 83D880
 SBB AX,-129                    ; 1D7FFF
 SBB AX,255                     ; 1DFF00
 SBB AX,4660                    ; 1D3412
 SBB AX,65408                   ; 83D880
 SBB AX,65535                   ; 83D8FF
 SBB AX,-1                      ; 83D8FF
 SBB AX,-32768                  ; 1D0080
 SBB CX,AX                      ; 19C1
 SBB CX,CX                      ; 19C9
 SBB CX,DX                      ; 19D1
 SBB CX,BX                      ; 19D9
 SBB CX,SP                      ; 19E1
 SBB CX,BP                      ; 19E9
 SBB CX,SI                      ; 19F1
 SBB CX,DI                      ; 19F9
 SBB CX,0                       ; 83D900
 SBB CX,1                       ; 83D901
 SBB CX,127                     ; 83D97F
 SBB CX,128                     ; 81D98000
 SBB CX,-128                    ; 83D980
 SBB CX,-129                    ; 81D97FFF
 SBB CX,255                     ; 81D9FF00
 SBB CX,4660                    ; 81D93412
 SBB CX,65408                   ; 83D980
 SBB CX,65535                   ; 83D9FF
 SBB CX,-1                      ; 83D9FF
 SBB CX,-32768                  ; 81D90080
 SBB DX,AX                      ; 19C2
 SBB DX,CX                      ; 19CA
 SBB DX,DX                      ; 19D2
 SBB DX,BX                      ; 19DA
 SBB DX,SP                      ; 19E2
 SBB DX,BP                      ; 19EA
 SBB DX,SI                      ; 19F2
 SBB DX,DI                      ; 19FA
 SBB DX,0                       ; 83DA00
 SBB DX,1                       ; 83DA01
 SBB DX,127                     ; 83DA7F
 SBB DX,128                     ; 81DA8000
 SBB DX,-128                    ; 83DA80
 SBB DX,-129                    ; 81DA7FFF
 SBB DX,255                     ; 81DAFF00
 SBB DX,4660                    ; 81DA3412
 SBB DX,65408                   ; 83DA80
 SBB DX,65535                   ; 83DAFF
 SBB DX,-1                      ; 83DAFF
 SBB DX,-32768                  ; 81DA0080
 SBB BX,AX                      ; 19C3
 SBB BX,CX                      ; 19CB
 SBB BX,DX                      ; 19D3
 SBB BX,BX                      ; 19DB
 SBB BX,SP                      ; 19E3
 SBB BX,BP                      ; 19EB
 SBB BX,SI                      ; 19F3
 SBB BX,DI                      ; 19FB
 SBB BX,0                       ; 83DB00
 SBB BX,1                       ; 83DB01
 SBB BX,127                     ; 83DB7F
 SBB BX,128                     ; 81DB8000
 SBB BX,-128                    ; 83DB80
 SBB BX,-129                    ; 81DB7FFF
 SBB BX,255                     ; 81DBFF00
 SBB BX,4660                    ; 81DB3412
 SBB BX,65408                   ; 83DB80
 SBB BX,65535                   ; 83DBFF
 SBB BX,-1                      ; 83DBFF
 SBB BX,-32768                  ; 81DB0080
 SBB SP,AX                      ; 19C4
 SBB SP,CX                      ; 19CC
 SBB SP,DX                      ; 19D4
 SBB SP,BX                      ; 19DC
 SBB SP,SP                      ; 19E4
 SBB SP,BP                      ; 19EC
 SBB SP,SI                      ; 19F4
 SBB SP,DI                      ; 19FC
 SBB SP,0                       ; 83DC00
 SBB SP,1                       ; 83DC01
 SBB SP,127                     ; 83DC7F
 SBB SP,128                     ; 81DC8000
 SBB SP,-128                    ; 83DC80
 SBB SP,-129                    ; 81DC7FFF
 SBB SP,255                     ; 81DCFF00
 SBB SP,4660                    ; 81DC3412
 SBB SP,65408                   ; 83DC80
 SBB SP,65535                   ; 83DCFF
 SBB SP,-1                      ; 83DCFF
 SBB SP,-32768                  ; 81DC0080
 SBB BP,AX                      ; 19C5
 SBB BP,CX                      ; 19CD
 SBB BP,DX                      ; 19D5
 SBB BP,BX                      ; 19DD
 SBB BP,SP                      ; 19E5
 SBB BP,BP                      ; 19ED
 SBB BP,SI                      ; 19F5
 SBB BP,DI                      ; 19FD
 SBB BP,0                       ; 83DD00
 SBB BP,1                       ; 83DD01
 SBB BP,127                     ; 83DD7F
 SBB BP,128                     ; 81DD8000
 SBB BP,-128                    ; 83DD80
 SBB BP,-129                    ; 81DD7FFF
 SBB BP,255                     ; 81DDFF00
 SBB BP,4660                    ; 81DD3412
 SBB BP,65408                   ; 83DD80
 SBB BP,65535                   ; 83DDFF
 SBB BP,-1                      ; 83DDFF
 SBB BP,-32768                  ; 81DD0080
 SBB SI,AX                      ; 19C6
 SBB SI,CX                      ; 19CE
 SBB SI,DX                      ; 19D6
 SBB SI,BX                      ; 19DE
 SBB SI,SP                      ; 19E6
 SBB SI,BP                      ; 19EE
 SBB SI,SI                      ; 19F6
 SBB SI,DI                      ; 19FE
 SBB SI,0                       ; 83DE00
 SBB SI,1                       ; 83DE01
 SBB SI,127                     ; 83DE7F
 SBB SI,128                     ; 81DE8000
 SBB SI,-128                    ; 83DE80
 SBB SI,-129                    ; 81DE7FFF
 SBB SI,255                     ; 81DEFF00
 SBB SI,4660                    ; 81DE3412
 SBB SI,65408                   ; 83DE80
 SBB SI,65535                   ; 83DEFF
 SBB SI,-1                      ; 83DEFF
 SBB SI,-32768                  ; 81DE0080
 SBB DI,AX                      ; 19C7
 SBB DI,CX                      ; 19CF
 SBB DI,DX                      ; 19D7
 SBB DI,BX                      ; 19DF
 SBB DI,SP                      ; 19E7
 SBB DI,BP                      ; 19EF
 SBB DI,SI                      ; 19F7
 SBB DI,DI                      ; 19FF
 SBB DI,0                       ; 83DF00
 SBB DI,1                       ; 83DF01
 SBB DI,127                     ; 83DF7F
 SBB DI,128                     ; 81DF8000
 SBB DI,-128                    ; 83DF80
 SBB DI,-129                    ; 81DF7FFF
 SBB DI,255                     ; 81DFFF00
 SBB DI,4660                    ; 81DF3412
 SBB DI,65408                   ; 83DF80
 SBB DI,65535                   ; 83DFFF
 SBB DI,-1                      ; 83DFFF
 SBB DI,-32768                  ; 81DF0080
 SBB AL,[BX+SI]                 ; 1A00
 SBB DH,[BX+SI]                 ; 1A30
 SBB AX,[BX+SI]                 ; 1B00
 SBB SI,[BX+SI]                 ; 1B30
 SBB [BX+SI],AL                 ; 1800
 SBB [BX+SI],BH                 ; 1838
 SBB [BX+SI],AX                 ; 1900
 SBB [BX+SI],DI                 ; 1938
 SBB BYTE [BX+SI],1             ; 801801
 SBB BYTE [BX+SI],255           ; 8018FF
 SBB BYTE [BX+SI],-1            ; 8018FF
 SBB WORD [BX+SI],1             ; 831801
 SBB WORD [BX+SI],-1            ; 8318FF
 SBB WORD [BX+SI],128           ; 81188000
 SBB WORD [BX+SI],65535         ; 8318FF
 SBB WORD [BX+SI],4660          ; 81183412
 SBB BYTE [BX+SI],CL            ; 1808
 SBB WORD [BX+SI],DX            ; 1910
 SBB AL,[BP]                    ; 1A4600
 SBB DH,[BP]                    ; 1A7600
 SBB AX,[BP]                    ; 1B4600
 SBB SI,[BP]                    ; 1B7600
 SBB [BP],AL                    ; 184600
 SBB [BP],BH                    ; 187E00
 SBB [BP],AX                    ; 194600
 SBB [BP],DI                    ; 197E00
 SBB BYTE [BP],1                ; 805E0001
 SBB BYTE [BP],255              ; 805E00FF
 SBB BYTE [BP],-1               ; 805E00FF
 SBB WORD [BP],1                ; 835E0001
 SBB WORD [BP],-1               ; 835E00FF
 SBB WORD [BP],128              ; 815E008000
 SBB WORD [BP],65535            ; 835E00FF
 SBB WORD [BP],4660             ; 815E003412
 SBB BYTE [BP],CL               ; 184E00
 SBB WORD [BP],DX               ; 195600
 SBB AL,[DI+5]                  ; 1A4505
 SBB DH,[DI+5]                  ; 1A7505
 SBB AX,[DI+5]                  ; 1B4505
 SBB SI,[DI+5]                  ; 1B7505
 SBB [DI+5],AL                  ; 184505
 SBB [DI+5],BH                  ; 187D05
 SBB [DI+5],AX                  ; 194505
 SBB [DI+5],DI                  ; 197D05
 SBB BYTE [DI+5],1              ; 805D0501
 SBB BYTE [DI+5],255            ; 805D05FF
 SBB BYTE [DI+5],-1             ; 805D05FF
 SBB WORD [DI+5],1              ; 835D0501
 SBB WORD [DI+5],-1             ; 835D05FF
 SBB WORD [DI+5],128            ; 815D058000
 SBB WORD [DI+5],65535          ; 835D05FF
 SBB WORD [DI+5],4660           ; 815D053412
 SBB BYTE [DI+5],CL             ; 184D05
 SBB WORD [DI+5],DX             ; 195505
 SBB AL,[BX+DI-300]             ; 1A81D4FE
 SBB DH,[BX+DI-300]             ; 1AB1D4FE
 SBB AX,[BX+DI-300]             ; 1B81D4FE
 SBB SI,[BX+DI-300]             ; 1BB1D4FE
 SBB [BX+DI-300],AL             ; 1881D4FE
 SBB [BX+DI-300],BH             ; 18B9D4FE
 SBB [BX+DI-300],AX             ; 1981D4FE
 SBB [BX+DI-300],DI             ; 19B9D4FE
 SBB BYTE [BX+DI-300],1         ; 8099D4FE01
 SBB BYTE [BX+DI-300],255       ; 8099D4FEFF
 SBB BYTE [BX+DI-300],-1        ; 8099D4FEFF
 SBB WORD [BX+DI-300],1         ; 8399D4FE01
 SBB WORD [BX+DI-300],-1        ; 8399D4FEFF
 SBB WORD [BX+DI-300],128       ; 8199D4FE8000
 SBB WORD [BX+DI-300],65535     ; 8399D4FEFF
 SBB WORD [BX+DI-300],4660      ; 8199D4FE3412
 SBB BYTE [BX+DI-300],CL        ; 1889D4FE
 SBB WORD [BX+DI-300],DX        ; 1991D4FE
 SBB AL,[4660]                  ; 1A063412
 SBB DH,[4660]                  ; 1A363412
 SBB AX,[4660]                  ; 1B063412
 SBB SI,[4660]                  ; 1B363412
 SBB [4660],AL                  ; 18063412
 SBB [4660],BH                  ; 183E3412
 SBB [4660],AX                  ; 19063412
 SBB [4660],DI                  ; 193E3412
 SBB BYTE [4660],1              ; 801E341201
 SBB BYTE [4660],255            ; 801E3412FF
 SBB BYTE [4660],-1             ; 801E3412FF
 SBB WORD [4660],1              ; 831E341201
 SBB WORD [4660],-1             ; 831E3412FF
 SBB WORD [4660],128            ; 811E34128000
 SBB WORD [4660],65535          ; 831E3412FF
 SBB WORD [4660],4660           ; 811E34123412
 SBB BYTE [4660],CL             ; 180E3412
 SBB WORD [4660],DX             ; 19163412
 SBB AL,[ES:BX+SI+1]            ; 261A4001
 SBB DH,[ES:BX+SI+1]            ; 261A7001
 SBB AX,[ES:BX+SI+1]            ; 261B4001
 SBB SI,[ES:BX+SI+1]            ; 261B7001
 SBB [ES:BX+SI+1],AL            ; 26184001
 SBB [ES:BX+SI+1],BH            ; 26187801
 SBB [ES:BX+SI+1],AX            ; 26194001
 SBB [ES:BX+SI+1],DI            ; 26197801
 SBB BYTE [ES:BX+SI+1],1        ; 2680580101
 SBB BYTE [ES:BX+SI+1],255      ; 26805801FF
 SBB BYTE [ES:BX+SI+1],-1       ; 26805801FF
 SBB WORD [ES:BX+SI+1],1        ; 2683580101
 SBB WORD [ES:BX+SI+1],-1       ; 26835801FF
 SBB WORD [ES:BX+SI+1],128      ; 268158018000
 SBB WORD [ES:BX+SI+1],65535    ; 26835801FF
 SBB WORD [ES:BX+SI+1],4660     ; 268158013412
 SBB BYTE [ES:BX+SI+1],CL       ; 26184801
 SBB WORD [ES:BX+SI+1],DX       ; 26195001
 AND AL,AL                      ; 20C0
 AND AL,CL                      ; 20C8
 AND AL,DL                      ; 20D0
 AND AL,BL                      ; 20D8
 AND AL,AH                      ; 20E0
 AND AL,CH                      ; 20E8
 AND AL,DH                      ; 20F0
 AND AL,BH                      ; 20F8
 AND AL,0                       ; 2400
 AND AL,1                       ; 2401
 AND AL,127                     ; 247F
 AND AL,128                     ; 2480
 AND AL,255                     ; 24FF
 AND AL,-1                      ; 24FF
 AND AL,-128                    ; 2480
 AND CL,AL                      ; 20C1
 AND CL,CL                      ; 20C9
 AND CL,DL                      ; 20D1
 AND CL,BL                      ; 20D9
 AND CL,AH                      ; 20E1
 AND CL,CH                      ; 20E9
 AND CL,DH                      ; 20F1
 AND CL,BH                      ; 20F9
 AND CL,0                       ; 80E100
 AND CL,1                       ; 80E101
 AND CL,127                     ; 80E17F
 AND CL,128                     ; 80E180
 AND CL,255                     ; 80E1FF
 AND CL,-1                      ; 80E1FF
 AND CL,-128                    ; 80E180
 AND DL,AL                      ; 20C2
 AND DL,CL                      ; 20CA
 AND DL,DL                      ; 20D2
 AND DL,BL                      ; 20DA
 AND DL,AH                      ; 20E2
 AND DL,CH                      ; 20EA
 AND DL,DH                      ; 20F2
 AND DL,BH                      ; 20FA
 AND DL,0                       ; 80E200
 AND DL,1                       ; 80E201
 AND DL,127                     ; 80E27F
 AND DL,128                     ; 80E280
 AND DL,255                     ; 80E2FF
 AND DL,-1                      ; 80E2FF
 AND DL,-128                    ; 80E280
 AND BL,AL                      ; 20C3
 AND BL,CL                      ; 20CB
 AND BL,DL                      ; 20D3
 AND BL,BL                      ; 20DB
 AND BL,AH                      ; 20E3
 AND BL,CH                      ; 20EB
 AND BL,DH                      ; 20F3
 AND BL,BH                      ; 20FB
 AND BL,0                       ; 80E300
 AND BL,1                       ; 80E301
 AND BL,127                     ; 80E37F
 AND BL,128                     ; 80E380
 AND BL,255                     ; 80E3FF
 AND BL,-1                      ; 80E3FF
 AND BL,-128                    ; 80E380
 AND AH,AL                      ; 20C4
 AND AH,CL                      ; 20CC
 AND AH,DL                      ; 20D4
 AND AH,BL                      ; 20DC
 AND AH,AH                      ; 20E4
 AND AH,CH                      ; 20EC
 AND AH,DH                      ; 20F4
 AND AH,BH                      ; 20FC
 AND AH,0                       ; 80E400
 AND AH,1                       ; 80E401
 AND AH,127                     ; 80E47F
 AND AH,128                     ; 80E480
 AND AH,255                     ; 80E4FF
 AND AH,-1                      ; 80E4FF
 AND AH,-128                    ; 80E480
 AND CH,AL                      ; 20C5
 AND CH,CL                      ; 20CD
 AND CH,DL                      ; 20D5
 AND CH,BL                      ; 20DD
 AND CH,AH                      ; 20E5
 AND CH,CH                      ; 20ED
 AND CH,DH                      ; 20F5
 AND CH,BH                      ; 20FD
 AND CH,0                       ; 80E500
 AND CH,1                       ; 80E501
 AND CH,127                     ; 80E57F
 AND CH,128                     ; 80E580
 AND CH,255                     ; 80E5FF
 AND CH,-1                      ; 80E5FF
 AND CH,-128                    ; 80E580
 AND DH,AL                      ; 20C6
 AND DH,CL                      ; 20CE
 AND DH,DL                      ; 20D6
 AND DH,BL                      ; 20DE
 AND DH,AH                      ; 20E6
 AND DH,CH                      ; 20EE
 AND DH,DH                      ; 20F6
 AND DH,BH                      ; 20FE
 AND DH,0                       ; 80E600
 AND DH,1                       ; 80E601
 AND DH,127                     ; 80E67F
 AND DH,128                     ; 80E680
 AND DH,255                     ; 80E6FF
 AND DH,-1                      ; 80E6FF
 AND DH,-128                    ; 80E680
 AND BH,AL                      ; 20C7
 AND BH,CL                      ; 20CF
 AND BH,DL                      ; 20D7
 AND BH,BL                      ; 20DF
 AND BH,AH                      ; 20E7
 AND BH,CH                      ; 20EF
 AND BH,DH                      ; 20F7
 AND BH,BH                      ; 20FF
 AND BH,0                       ; 80E700
 AND BH,1                       ; 80E701
 AND BH,127                     ; 80E77F
 AND BH,128                     ; 80E780
 AND BH,255                     ; 80E7FF
 AND BH,-1                      ; 80E7FF
 AND BH,-128                    ; 80E780
 AND AX,AX                      ; 21C0
 AND AX,CX                      ; 21C8
 AND AX,DX                      ; 21D0
 AND AX,BX                      ; 21D8
 AND AX,SP                      ; 21E0
 AND AX,BP                      ; 21E8
 AND AX,SI                      ; 21F0
 AND AX,DI                      ; 21F8
 AND AX,0                       ; 83E000
 AND AX,1                       ; 83E001
 AND AX,127                     ; 83E07F
 AND AX,128                     ; 258000
 AND AX,-128                    ; 83E080
 AND AX,-129                    ; 257FFF
 AND AX,255                     ; 25FF00
 AND AX,4660                    ; 253412
 AND AX,65408                   ; 83E080
 AND AX,65535                   ; 83E0FF
 AND AX,-1                      ; 83E0FF
 AND AX,-32768                  ; 250080
 AND CX,AX                      ; 21C1
 AND CX,CX                      ; 21C9
 AND CX,DX                      ; 21D1
 AND CX,BX                      ; 21D9
 AND CX,SP                      ; 21E1
 AND CX,BP                      ; 21E9
 AND CX,SI                      ; 21F1
 AND CX,DI                      ; 21F9
 AND CX,0                       ; 83E100
 AND CX,1                       ; 83E101
 AND CX,127                     ; 83E17F
 AND CX,128                     ; 81E18000
 AND CX,-128                    ; 83E180
 AND CX,-129                    ; 81E17FFF
 AND CX,255                     ; 81E1FF00
 AND CX,4660                    ; 81E13412
 AND CX,65408                   ; 83E180
 AND CX,65535                   ; 83E1FF
 AND CX,-1                      ; 83E1FF
 AND CX,-32768                  ; 81E10080
 AND DX,AX                      ; 21C2
 AND DX,CX                      ; 21CA
 AND DX,DX                      ; 21D2
 AND DX,BX                      ; 21DA
 AND DX,SP                      ; 21E2
 AND DX,BP                      ; 21EA
 AND DX,SI                      ; 21F2
 AND DX,DI                      ; 21FA
 AND DX,0                       ; 83E200
 AND DX,1                       ; 83E201
 AND DX,127                     ; 83E27F
 AND DX,128                     ; 81E28000
 AND DX,-128                    ; 83E280
 AND DX,-129                    ; 81E27FFF
 AND DX,255                     ; 81E2FF00
 AND DX,4660                    ; 81E23412
 AND DX,65408                   ; 83E280
 AND DX,65535                   ; 83E2FF
 AND DX,-1                      ; 83E2FF
 AND DX,-32768                  ; 81E20080
 AND BX,AX                      ; 21C3
 AND BX,CX                      ; 21CB
 AND BX,DX                      ; 21D3
 AND BX,BX                      ; 21DB
 AND BX,SP                      ; 21E3
 AND BX,BP                      ; 21EB
 AND BX,SI                      ; 21F3
 AND BX,DI                      ; 21FB
 AND BX,0                       ; 83E300
 AND BX,1                       ; 83E301
 AND BX,127                     ; 83E37F
 AND BX,128                     ; 81E38000
 AND BX,-128                    ; 83E380
 AND BX,-129                    ; 81E37FFF
 AND BX,255                     ; 81E3FF00
 AND BX,4660                    ; 81E33412
 AND BX,65408                   ; 83E380
 AND BX,65535                   ; 83E3FF
 AND BX,-1                      ; 83E3FF
 AND BX,-32768                  ; 81E30080
 AND SP,AX                      ; 21C4
 AND SP,CX                      ; 21CC
 AND SP,DX                      ; 21D4
 AND SP,BX                      ; 21DC
 AND SP,SP                      ; 21E4
 AND SP,BP                      ; 21EC
 AND SP,SI                      ; 21F4
 AND SP,DI                      ; 21FC
 AND SP,0                       ; 83E400
 AND SP,1                       ; 83E401
 AND SP,127                     ; 83E47F
 AND SP,128                     ; 81E48000
 AND SP,-128                    ; 83E480
 AND SP,-129                    ; 81E47FFF
 AND SP,255                     ; 81E4FF00
 AND SP,4660                    ; 81E43412
 AND SP,65408                   ; 83E480
 AND SP,65535                   ; 83E4FF
 AND SP,-1                      ; 83E4FF
 AND SP,-32768                  ; 81E40080
 AND BP,AX                      ; 21C5
 AND BP,CX                      ; 21CD
 AND BP,DX                      ; 21D5
 AND BP,BX                      ; 21DD
 AND BP,SP                      ; 21E5
 AND BP,BP                      ; 21ED
 AND BP,SI                      ; 21F5
 AND BP,DI                      ; 21FD
 AND BP,0                       ; 83E500
 AND BP,1                       ; 83E501
 AND BP,127                     ; 83E57F
 AND BP,128                     ; 81E58000
 AND BP,-128                    ; 83E580
 AND BP,-129                    ; 81E57FFF
 AND BP,255                     ; 81E5FF00
 AND BP,4660                    ; 81E53412
 AND BP,65408                   ; 83E580
 AND BP,65535                   ; 83E5FF
 AND BP,-1                      ; 83E5FF
 AND BP,-32768                  ; 81E50080
 AND SI,AX                      ; 21C6
 AND SI,CX                      ; 21CE
 AND SI,DX                      ; 21D6
 AND SI,BX                      ; 21DE
 AND SI,SP                      ; 21E6
 AND SI,BP                      ; 21EE
 AND SI,SI                      ; 21F6
 AND SI,DI                      ; 21FE
 AND SI,0                       ; 83E600
 AND SI,1                       ; 83E601
 AND SI,127                     ; 83E67F
 AND SI,128                     ; 81E68000
 AND SI,-128                    ; 83E680
 AND SI,-129                    ; 81E67FFF
 AND SI,255                     ; 81E6FF00
 AND SI,4660                    ; 81E63412
 AND SI,65408                   ; 83E680
 AND SI,65535                   ; 83E6FF
 AND SI,-1                      ; 83E6FF
 AND SI,-32768                  ; 81E60080
 AND DI,AX                      ; 21C7
 AND DI,CX                      ; 21CF
 AND DI,DX                      ; 21D7
 AND DI,BX                      ; 21DF
 AND DI,SP                      ; 21E7
 AND DI,BP                      ; 21EF
 AND DI,SI                      ; 21F7
 AND DI,DI                      ; 21FF
 AND DI,0                       ; 83E700
 AND DI,1                       ; 83E701
 AND DI,127                     ; 83E77F
 AND DI,128                     ; 81E78000
 AND DI,-128                    ; 83E780
 AND DI,-129                    ; 81E77FFF
 AND DI,255                     ; 81E7FF00
 AND DI,4660                    ; 81E73412
 AND DI,65408                   ; 83E780
 AND DI,65535                   ; 83E7FF
 AND DI,-1                      ; 83E7FF
 AND DI,-32768                  ; 81E70080
 AND AL,[BX+SI]                 ; 2200
 AND DH,[BX+SI]                 ; 2230
 AND AX,[BX+SI]                 ; 2300
 AND SI,[BX+SI]                 ; 2330
 AND [BX+SI],AL                 ; 2000
 AND [BX+SI],BH                 ; 2038
 AND [BX+SI],AX                 ; 2100
 AND [BX+SI],DI                 ; 2138
 AND BYTE [BX+SI],1             ; 802001
 AND BYTE [BX+SI],255           ; 8020FF
 AND BYTE [BX+SI],-1            ; 8020FF
 AND WORD [BX+SI],1             ; 832001
 AND WORD [BX+SI],-1            ; 8320FF
 AND WORD [BX+SI],128           ; 81208000
 AND WORD [BX+SI],65535         ; 8320FF
 AND WORD [BX+SI],4660          ; 81203412
 AND BYTE [BX+SI],CL            ; 2008
 AND WORD [BX+SI],DX            ; 2110
 AND AL,[BP]                    ; 224600
 AND DH,[BP]                    ; 227600
 AND AX,[BP]                    ; 234600
 AND SI,[BP]                    ; 237600
 AND [BP],AL                    ; 204600
 AND [BP],BH                    ; 207E00
 AND [BP],AX                    ; 214600
 AND [BP],DI                    ; 217E00
 AND BYTE [BP],1                ; 80660001
 AND BYTE [BP],255              ; 806600FF
 AND BYTE [BP],-1               ; 806600FF
 AND WORD [BP],1                ; 83660001
 AND WORD [BP],-1               ; 836600FF
 AND WORD [BP],128              ; 8166008000
 AND WORD [BP],65535            ; 836600FF
 AND WORD [BP],4660             ; 8166003412
 AND BYTE [BP],CL               ; 204E00
 AND WORD [BP],DX               ; 215600
 AND AL,[DI+5]                  ; 224505
 AND DH,[DI+5]                  ; 227505
 AND AX,[DI+5]                  ; 234505
 AND SI,[DI+5]                  ; 237505
 AND [DI+5],AL                  ; 204505
 AND [DI+5],BH                  ; 207D05
 AND [DI+5],AX                  ; 214505
 AND [DI+5],DI                  ; 217D05
 AND BYTE [DI+5],1              ; 80650501
 AND BYTE [DI+5],255            ; 806505FF
 AND BYTE [DI+5],-1             ; 806505FF
 AND WORD [DI+5],1              ; 83650501
 AND WORD [DI+5],-1             ; 836505FF
 AND WORD [DI+5],128            ; 8165058000
 AND WORD [DI+5],65535          ; 836505FF
 AND WORD [DI+5],4660           ; 8165053412
 AND BYTE [DI+5],CL             ; 204D05
 AND WORD [DI+5],DX             ; 215505
 AND AL,[BX+DI-300]             ; 2281D4FE
 AND DH,[BX+DI-300]             ; 22B1D4FE
 AND AX,[BX+DI-300]             ; 2381D4FE
 AND SI,[BX+DI-300]             ; 23B1D4FE
 AND [BX+DI-300],AL             ; 2081D4FE
 AND [BX+DI-300],BH             ; 20B9D4FE
 AND [BX+DI-300],AX             ; 2181D4FE
 AND [BX+DI-300],DI             ; 21B9D4FE
 AND BYTE [BX+DI-300],1         ; 80A1D4FE01
 AND BYTE [BX+DI-300],255       ; 80A1D4FEFF
 AND BYTE [BX+DI-300],-1        ; 80A1D4FEFF
 AND WORD [BX+DI-300],1         ; 83A1D4FE01
 AND WORD [BX+DI-300],-1        ; 83A1D4FEFF
 AND WORD [BX+DI-300],128       ; 81A1D4FE8000
 AND WORD [BX+DI-300],65535     ; 83A1D4FEFF
 AND WORD [BX+DI-300],4660      ; 81A1D4FE3412
 AND BYTE [BX+DI-300],CL        ; 2089D4FE
 AND WORD [BX+DI-300],DX        ; 2191D4FE
 AND AL,[4660]                  ; 22063412
 AND DH,[4660]                  ; 22363412
 AND AX,[4660]                  ; 23063412
 AND SI,[4660]                  ; 23363412
 AND [4660],AL                  ; 20063412
 AND [4660],BH                  ; 203E3412
 AND [4660],AX                  ; 21063412
 AND [4660],DI                  ; 213E3412
 AND BYTE [4660],1              ; 8026341201
 AND BYTE [4660],255            ; 80263412FF
 AND BYTE [4660],-1             ; 80263412FF
 AND WORD [4660],1              ; 8326341201
 AND WORD [4660],-1             ; 83263412FF
 AND WORD [4660],128            ; 812634128000
 AND WORD [4660],65535          ; 83263412FF
 AND WORD [4660],4660           ; 812634123412
 AND BYTE [4660],CL             ; 200E3412
 AND WORD [4660],DX             ; 21163412
 AND AL,[ES:BX+SI+1]            ; 26224001
 AND DH,[ES:BX+SI+1]            ; 26227001
 AND AX,[ES:BX+SI+1]            ; 26234001
 AND SI,[ES:BX+SI+1]            ; 26237001
 AND [ES:BX+SI+1],AL            ; 26204001
 AND [ES:BX+SI+1],BH            ; 26207801
 AND [ES:BX+SI+1],AX            ; 26214001
 AND [ES:BX+SI+1],DI            ; 26217801
 AND BYTE [ES:BX+SI+1],1        ; 2680600101
 AND BYTE [ES:BX+SI+1],255      ; 26806001FF
 AND BYTE [ES:BX+SI+1],-1       ; 26806001FF
 AND WORD [ES:BX+SI+1],1        ; 2683600101
 AND WORD [ES:BX+SI+1],-1       ; 26836001FF
 AND WORD [ES:BX+SI+1],128      ; 268160018000
 AND WORD [ES:BX+SI+1],65535    ; 26836001FF
 AND WORD [ES:BX+SI+1],4660     ; 268160013412
 AND BYTE [ES:BX+SI+1],CL       ; 26204801
 AND WORD [ES:BX+SI+1],DX       ; 26215001
 SUB AL,AL                      ; 28C0
 SUB AL,CL                      ; 28C8
 SUB AL,DL                      ; 28D0
 SUB AL,BL                      ; 28D8
 SUB AL,AH                      ; 28E0
 SUB AL,CH                      ; 28E8
 SUB AL,DH                      ; 28F0
 SUB AL,BH                      ; 28F8
 SUB AL,0                       ; 2C00
 SUB AL,1                       ; 2C01
 SUB AL,127                     ; 2C7F
 SUB AL,128                     ; 2C80
 SUB AL,255                     ; 2CFF
 SUB AL,-1                      ; 2CFF
 SUB AL,-128                    ; 2C80
 SUB CL,AL                      ; 28C1
 SUB CL,CL                      ; 28C9
 SUB CL,DL                      ; 28D1
 SUB CL,BL                      ; 28D9
 SUB CL,AH                      ; 28E1
 SUB CL,CH                      ; 28E9
 SUB CL,DH                      ; 28F1
 SUB CL,BH                      ; 28F9
 SUB CL,0                       ; 80E900
 SUB CL,1                       ; 80E901
 SUB CL,127                     ; 80E97F
 SUB CL,128                     ; 80E980
 SUB CL,255                     ; 80E9FF
 SUB CL,-1                      ; 80E9FF
 SUB CL,-128                    ; 80E980
 SUB DL,AL                      ; 28C2
 SUB DL,CL                      ; 28CA
 SUB DL,DL                      ; 28D2
 SUB DL,BL                      ; 28DA
 SUB DL,AH                      ; 28E2
 SUB DL,CH                      ; 28EA
 SUB DL,DH                      ; 28F2
 SUB DL,BH                      ; 28FA
 SUB DL,0                       ; 80EA00
 SUB DL,1                       ; 80EA01
 SUB DL,127                     ; 80EA7F
 SUB DL,128                     ; 80EA80
 SUB DL,255                     ; 80EAFF
 SUB DL,-1                      ; 80EAFF
 SUB DL,-128                    ; 80EA80
 SUB BL,AL                      ; 28C3
 SUB BL,CL                      ; 28CB
 SUB BL,DL                      ; 28D3
 SUB BL,BL                      ; 28DB
 SUB BL,AH                      ; 28E3
 SUB BL,CH                      ; 28EB
 SUB BL,DH                      ; 28F3
 SUB BL,BH                      ; 28FB
 SUB BL,0                       ; 80EB00
 SUB BL,1                       ; 80EB01
 SUB BL,127                     ; 80EB7F
 SUB BL,128                     ; 80EB80
 SUB BL,255                     ; 80EBFF
 SUB BL,-1                      ; 80EBFF
 SUB BL,-128                    ; 80EB80
 SUB AH,AL                      ; 28C4
 SUB AH,CL                      ; 28CC
 SUB AH,DL                      ; 28D4
 SUB AH,BL                      ; 28DC
 SUB AH,AH                      ; 28E4
 SUB AH,CH                      ; 28EC
 SUB AH,DH                      ; 28F4
 SUB AH,BH                      ; 28FC
 SUB AH,0                       ; 80EC00
 SUB AH,1                       ; 80EC01
 SUB AH,127                     ; 80EC7F
 SUB AH,128                     ; 80EC80
 SUB AH,255                     ; 80ECFF
 SUB AH,-1                      ; 80ECFF
 SUB AH,-128                    ; 80EC80
 SUB CH,AL                      ; 28C5
 SUB CH,CL                      ; 28CD
 SUB CH,DL                      ; 28D5
 SUB CH,BL                      ; 28DD
 SUB CH,AH                      ; 28E5
 SUB CH,CH                      ; 28ED
 SUB CH,DH                      ; 28F5
 SUB CH,BH                      ; 28FD
 SUB CH,0                       ; 80ED00
 SUB CH,1                       ; 80ED01
 SUB CH,127                     ; 80ED7F
 SUB CH,128                     ; 80ED80
 SUB CH,255                     ; 80EDFF
 SUB CH,-1                      ; 80EDFF
 SUB CH,-128                    ; 80ED80
 SUB DH,AL                      ; 28C6
 SUB DH,CL                      ; 28CE
 SUB DH,DL                      ; 28D6
 SUB DH,BL                      ; 28DE
 SUB DH,AH                      ; 28E6
 SUB DH,CH                      ; 28EE
 SUB DH,DH                      ; 28F6
 SUB DH,BH                      ; 28FE
 SUB DH,0                       ; 80EE00
 SUB DH,1                       ; 80EE01
 SUB DH,127                     ; 80EE7F
 SUB DH,128                     ; 80EE80
 SUB DH,255                     ; 80EEFF
 SUB DH,-1                      ; 80EEFF
 SUB DH,-128                    ; 80EE80
 SUB BH,AL                      ; 28C7
 SUB BH,CL                      ; 28CF
 SUB BH,DL                      ; 28D7
 SUB BH,BL                      ; 28DF
 SUB BH,AH                      ; 28E7
 SUB BH,CH                      ; 28EF
 SUB BH,DH                      ; 28F7
 SUB BH,BH                      ; 28FF
 SUB BH,0                       ; 80EF00
 SUB BH,1                       ; 80EF01
 SUB BH,127                     ; 80EF7F
 SUB BH,128                     ; 80EF80
 SUB BH,255                     ; 80EFFF
 SUB BH,-1                      ; 80EFFF
 SUB BH,-128                    ; 80EF80
 SUB AX,AX                      ; 29C0
 SUB AX,CX                      ; 29C8
 SUB AX,DX                      ; 29D0
 SUB AX,BX                      ; 29D8
 SUB AX,SP                      ; 29E0
 SUB AX,BP                      ; 29E8
 SUB AX,SI                      ; 29F0
 SUB AX,DI                      ; 29F8
 SUB AX,0                       ; 83E800
 SUB AX,1                       ; 83E801
 SUB AX,127                     ; 83E87F
 SUB AX,128                     ; 2D8000
 SUB AX,-128                    ; 83E880
 SUB AX,-129                    ; 2D7FFF
 SUB AX,255                     ; 2DFF00
 SUB AX,4660                    ; 2D3412
 SUB AX,65408                   ; 83E880
 SUB AX,65535                   ; 83E8FF
 SUB AX,-1                      ; 83E8FF
 SUB AX,-32768                  ; 2D0080
 SUB CX,AX                      ; 29C1
 SUB CX,CX                      ; 29C9
 SUB CX,DX                      ; 29D1
 SUB CX,BX                      ; 29D9
 SUB CX,SP                      ; 29E1
 SUB CX,BP                      ; 29E9
 SUB CX,SI                      ; 29F1
 SUB CX,DI                      ; 29F9
 SUB CX,0                       ; 83E900
 SUB CX,1                       ; 83E901
 SUB CX,127                     ; 83E97F
 SUB CX,128                     ; 81E98000
 SUB CX,-128                    ; 83E980
 SUB CX,-129                    ; 81E97FFF
 SUB CX,255                     ; 81E9FF00
 SUB CX,4660                    ; 81E93412
 SUB CX,65408                   ; 83E980
 SUB CX,65535                   ; 83E9FF
 SUB CX,-1                      ; 83E9FF
 SUB CX,-32768                  ; 81E90080
 SUB DX,AX                      ; 29C2
 SUB DX,CX                      ; 29CA
 SUB DX,DX                      ; 29D2
 SUB DX,BX                      ; 29DA
 SUB DX,SP                      ; 29E2
 SUB DX,BP                      ; 29EA
 SUB DX,SI                      ; 29F2
 SUB DX,DI                      ; 29FA
 SUB DX,0                       ; 83EA00
 SUB DX,1                       ; 83EA01
 SUB DX,127                     ; 83EA7F
 SUB DX,128                     ; 81EA8000
 SUB DX,-128                    ; 83EA80
 SUB DX,-129                    ; 81EA7FFF
 SUB DX,255                     ; 81EAFF00
 SUB DX,4660                    ; 81EA3412
 SUB DX,65408                   ; 83EA80
 SUB DX,65535                   ; 83EAFF
 SUB DX,-1                      ; 83EAFF
 SUB DX,-32768                  ; 81EA0080
 SUB BX,AX                      ; 29C3
 SUB BX,CX                      ; 29CB
 SUB BX,DX                      ; 29D3
 SUB BX,BX                      ; 29DB
 SUB BX,SP                      ; 29E3
 SUB BX,BP                      ; 29EB
 SUB BX,SI                      ; 29F3
 SUB BX,DI                      ; 29FB
 SUB BX,0                       ; 83EB00
 SUB BX,1                       ; 83EB01
 SUB BX,127                     ; 83EB7F
 SUB BX,128                     ; 81EB8000
 SUB BX,-128                    ; 83EB80
 SUB BX,-129                    ; 81EB7FFF
 SUB BX,255                     ; 81EBFF00
 SUB BX,4660                    ; 81EB3412
 SUB BX,65408                   ; 83EB80
 SUB BX,65535                   ; 83EBFF
 SUB BX,-1                      ; 83EBFF
 SUB BX,-32768                  ; 81EB0080
 SUB SP,AX                      ; 29C4
 SUB SP,CX                      ; 29CC
 SUB SP,DX                      ; 29D4
 SUB SP,BX                      ; 29DC
 SUB SP,SP                      ; 29E4
 SUB SP,BP                      ; 29EC
 SUB SP,SI                      ; 29F4
 SUB SP,DI                      ; 29FC
 SUB SP,0                       ; 83EC00
 SUB SP,1                       ; 83EC01
 SUB SP,127                     ; 83EC7F
 SUB SP,128                     ; 81EC8000
 SUB SP,-128                    ; 83EC80
 SUB SP,-129                    ; 81EC7FFF
 SUB SP,255                     ; 81ECFF00
 SUB SP,4660                    ; 81EC3412
 SUB SP,65408                   ; 83EC80
 SUB SP,65535                   ; 83ECFF
 SUB SP,-1                      ; 83ECFF
 SUB SP,-32768                  ; 81EC0080
 SUB BP,AX                      ; 29C5
 SUB BP,CX                      ; 29CD
 SUB BP,DX                      ; 29D5
 SUB BP,BX                      ; 29DD
 SUB BP,SP                      ; 29E5
 SUB BP,BP                      ; 29ED
 SUB BP,SI                      ; 29F5
 SUB BP,DI                      ; 29FD
 SUB BP,0                       ; 83ED00
 SUB BP,1                       ; 83ED01
 SUB BP,127                     ; 83ED7F
 SUB BP,128                     ; 81ED8000
 SUB BP,-128                    ; 83ED80
 SUB BP,-129                    ; 81ED7FFF
 SUB BP,255                     ; 81EDFF00
 SUB BP,4660                    ; 81ED3412
 SUB BP,65408                   ; 83ED80
 SUB BP,65535                   ; 83EDFF
 SUB BP,-1                      ; 83EDFF
 SUB BP,-32768                  ; 81ED0080
 SUB SI,AX                      ; 29C6
 SUB SI,CX                      ; 29CE
 SUB SI,DX                      ; 29D6
 SUB SI,BX                      ; 29DE
 SUB SI,SP                      ; 29E6
 SUB SI,BP                      ; 29EE
 SUB SI,SI                      ; 29F6
 SUB SI,DI                      ; 29FE
 SUB SI,0                       ; 83EE00
 SUB SI,1                       ; 83EE01
 SUB SI,127                     ; 83EE7F
 SUB SI,128                     ; 81EE8000
 SUB SI,-128                    ; 83EE80
 SUB SI,-129                    ; 81EE7FFF
 SUB SI,255                     ; 81EEFF00
 SUB SI,4660                    ; 81EE3412
 SUB SI,65408                   ; 83EE80
 SUB SI,65535                   ; 83EEFF
 SUB SI,-1                      ; 83EEFF
 SUB SI,-32768                  ; 81EE0080
 SUB DI,AX                      ; 29C7
 SUB DI,CX                      ; 29CF
 SUB DI,DX                      ; 29D7
 SUB DI,BX                      ; 29DF
 SUB DI,SP                      ; 29E7
 SUB DI,BP                      ; 29EF
 SUB DI,SI                      ; 29F7
 SUB DI,DI                      ; 29FF
 SUB DI,0                       ; 83EF00
 SUB DI,1                       ; 83EF01
 SUB DI,127                     ; 83EF7F
 SUB DI,128                     ; 81EF8000
 SUB DI,-128                    ; 83EF80
 SUB DI,-129                    ; 81EF7FFF
 SUB DI,255                     ; 81EFFF00
 SUB DI,4660                    ; 81EF3412
 SUB DI,65408                   ; 83EF80
 SUB DI,65535                   ; 83EFFF
 SUB DI,-1                      ; 83EFFF
 SUB DI,-32768                  ; 81EF0080
 SUB AL,[BX+SI]                 ; 2A00
 SUB DH,[BX+SI]                 ; 2A30
 SUB AX,[BX+SI]                 ; 2B00
 SUB SI,[BX+SI]                 ; 2B30
 SUB [BX+SI],AL                 ; 2800
 SUB [BX+SI],BH                 ; 2838
 SUB [BX+SI],AX                 ; 2900
 SUB [BX+SI],DI                 ; 2938
 SUB BYTE [BX+SI],1             ; 802801
 SUB BYTE [BX+SI],255           ; 8028FF
 SUB BYTE [BX+SI],-1            ; 8028FF
 SUB WORD [BX+SI],1             ; 832801
 SUB WORD [BX+SI],-1            ; 8328FF
 SUB WORD [BX+SI],128           ; 81288000
 SUB WORD [BX+SI],65535         ; 8328FF
 SUB WORD [BX+SI],4660          ; 81283412
 SUB BYTE [BX+SI],CL            ; 2808
 SUB WORD [BX+SI],DX            ; 2910
 SUB AL,[BP]                    ; 2A4600
 SUB DH,[BP]                    ; 2A7600
 SUB AX,[BP]                    ; 2B4600
 SUB SI,[BP]                    ; 2B7600
 SUB [BP],AL                    ; 284600
 SUB [BP],BH                    ; 287E00
 SUB [BP],AX                    ; 294600
 SUB [BP],DI                    ; 297E00
 SUB BYTE [BP],1                ; 806E0001
 SUB BYTE [BP],255              ; 806E00FF
 SUB BYTE [BP],-1               ; 806E00FF
 SUB WORD [BP],1                ; 836E0001
 SUB WORD [BP],-1               ; 836E00FF
 SUB WORD [BP],128              ; 816E008000
 SUB WORD [BP],65535            ; 836E00FF
 SUB WORD [BP],4660             ; 816E003412
 SUB BYTE [BP],CL               ; 284E00
 SUB WORD [BP],DX               ; 295600
 SUB AL,[DI+5]                  ; 2A4505
 SUB DH,[DI+5]                  ; 2A7505
 SUB AX,[DI+5]                  ; 2B4505
 SUB SI,[DI+5]                  ; 2B7505
 SUB [DI+5],AL                  ; 284505
 SUB [DI+5],BH                  ; 287D05
 SUB [DI+5],AX                  ; 294505
 SUB [DI+5],DI                  ; 297D05
 SUB BYTE [DI+5],1              ; 806D0501
 SUB BYTE [DI+5],255            ; 806D05FF
 SUB BYTE [DI+5],-1             ; 806D05FF
 SUB WORD [DI+5],1              ; 836D0501
 SUB WORD [DI+5],-1             ; 836D05FF
 SUB WORD [DI+5],128            ; 816D058000
 SUB WORD [DI+5],65535          ; 836D05FF
 SUB WORD [DI+5],4660           ; 816D053412
 SUB BYTE [DI+5],CL             ; 284D05
 SUB WORD [DI+5],DX             ; 295505
 SUB AL,[BX+DI-300]             ; 2A81D4FE
 SUB DH,[BX+DI-300]             ; 2AB1D4FE
 SUB AX,[BX+DI-300]             ; 2B81D4FE
 SUB SI,[BX+DI-300]             ; 2BB1D4FE
 SUB [BX+DI-300],AL             ; 2881D4FE
 SUB [BX+DI-300],BH             ; 28B9D4FE
 SUB [BX+DI-300],AX             ; 2981D4FE
 SUB [BX+DI-300],DI             ; 29B9D4FE
 SUB BYTE [BX+DI-300],1         ; 80A9D4FE01
 SUB BYTE [BX+DI-300],255       ; 80A9D4FEFF
 SUB BYTE [BX+DI-300],-1        ; 80A9D4FEFF
 SUB WORD [BX+DI-300],1         ; 83A9D4FE01
 SUB WORD [BX+DI-300],-1        ; 83A9D4FEFF
 SUB WORD [BX+DI-300],128       ; 81A9D4FE8000
 SUB WORD [BX+DI-300],65535     ; 83A9D4FEFF
 SUB WORD [BX+DI-300],4660      ; 81A9D4FE3412
 SUB BYTE [BX+DI-300],CL        ; 2889D4FE
 SUB WORD [BX+DI-300],DX        ; 2991D4FE
 SUB AL,[4660]                  ; 2A063412
 SUB DH,[4660]                  ; 2A363412
 SUB AX,[4660]                  ; 2B063412
 SUB SI,[4660]                  ; 2B363412
 SUB [4660],AL                  ; 28063412
 SUB [4660],BH                  ; 283E3412
 SUB [4660],AX                  ; 29063412
 SUB [4660],DI                  ; 293E3412
 SUB BYTE [4660],1              ; 802E341201
 SUB BYTE [4660],255            ; 802E3412FF
 SUB BYTE [4660],-1             ; 802E3412FF
 SUB WORD [4660],1              ; 832E341201
 SUB WORD [4660],-1             ; 832E3412FF
 SUB WORD [4660],128            ; 812E34128000
 SUB WORD [4660],65535          ; 832E3412FF
 SUB WORD [4660],4660           ; 812E34123412
 SUB BYTE [4660],CL             ; 280E3412
 SUB WORD [4660],DX             ; 29163412
 SUB AL,[ES:BX+SI+1]            ; 262A4001
 SUB DH,[ES:BX+SI+1]            ; 262A7001
 SUB AX,[ES:BX+SI+1]            ; 262B4001
 SUB SI,[ES:BX+SI+1]            ; 262B7001
 SUB [ES:BX+SI+1],AL            ; 26284001
 SUB [ES:BX+SI+1],BH            ; 26287801
 SUB [ES:BX+SI+1],AX            ; 26294001
 SUB [ES:BX+SI+1],DI            ; 26297801
 SUB BYTE [ES:BX+SI+1],1        ; 2680680101
 SUB BYTE [ES:BX+SI+1],255      ; 26806801FF
 SUB BYTE [ES:BX+SI+1],-1       ; 26806801FF
 SUB WORD [ES:BX+SI+1],1        ; 2683680101
 SUB WORD [ES:BX+SI+1],-1       ; 26836801FF
 SUB WORD [ES:BX+SI+1],128      ; 268168018000
 SUB WORD [ES:BX+SI+1],65535    ; 26836801FF
 SUB WORD [ES:BX+SI+1],4660     ; 268168013412
 SUB BYTE [ES:BX+SI+1],CL       ; 26284801
 SUB WORD [ES:BX+SI+1],DX       ; 26295001
 XOR AL,AL                      ; 30C0
 XOR AL,CL                      ; 30C8
 XOR AL,DL                      ; 30D0
 XOR AL,BL                      ; 30D8
 XOR AL,AH                      ; 30E0
 XOR AL,CH                      ; 30E8
 XOR AL,DH                      ; 30F0
 XOR AL,BH                      ; 30F8
 XOR AL,0                       ; 3400
 XOR AL,1                       ; 3401
 XOR AL,127                     ; 347F
 XOR AL,128                     ; 3480
 XOR AL,255                     ; 34FF
 XOR AL,-1                      ; 34FF
 XOR AL,-128                    ; 3480
 XOR CL,AL                      ; 30C1
 XOR CL,CL                      ; 30C9
 XOR CL,DL                      ; 30D1
 XOR CL,BL                      ; 30D9
 XOR CL,AH                      ; 30E1
 XOR CL,CH                      ; 30E9
 XOR CL,DH                      ; 30F1
 XOR CL,BH                      ; 30F9
 XOR CL,0                       ; 80F100
 XOR CL,1                       ; 80F101
 XOR CL,127                     ; 80F17F
 XOR CL,128                     ; 80F180
 XOR CL,255                     ; 80F1FF
 XOR CL,-1                      ; 80F1FF
 XOR CL,-128                    ; 80F180
 XOR DL,AL                      ; 30C2
 XOR DL,CL                      ; 30CA
 XOR DL,DL                      ; 30D2
 XOR DL,BL                      ; 30DA
 XOR DL,AH                      ; 30E2
 XOR DL,CH                      ; 30EA
 XOR DL,DH                      ; 30F2
 XOR DL,BH                      ; 30FA
 XOR DL,0                       ; 80F200
 XOR DL,1                       ; 80F201
 XOR DL,127                     ; 80F27F
 XOR DL,128                     ; 80F280
 XOR DL,255                     ; 80F2FF
 XOR DL,-1                      ; 80F2FF
 XOR DL,-128                    ; 80F280
 XOR BL,AL                      ; 30C3
 XOR BL,CL                      ; 30CB
 XOR BL,DL                      ; 30D3
 XOR BL,BL                      ; 30DB
 XOR BL,AH                      ; 30E3
 XOR BL,CH                      ; 30EB
 XOR BL,DH                      ; 30F3
 XOR BL,BH                      ; 30FB
 XOR BL,0                       ; 80F300
 XOR BL,1                       ; 80F301
 XOR BL,127                     ; 80F37F
 XOR BL,128                     ; 80F380
 XOR BL,255                     ; 80F3FF
 XOR BL,-1                      ; 80F3FF
 XOR BL,-128                    ; 80F380
 XOR AH,AL                      ; 30C4
 XOR AH,CL                      ; 30CC
 XOR AH,DL                      ; 30D4
 XOR AH,BL                      ; 30DC
 XOR AH,AH                      ; 30E4
 XOR AH,CH                      ; 30EC
 XOR AH,DH                      ; 30F4
 XOR AH,BH                      ; 30FC
 XOR AH,0                       ; 80F400
 XOR AH,1                       ; 80F401
 XOR AH,127                     ; 80F47F
 XOR AH,128                     ; 80F480
 XOR AH,255                     ; 80F4FF
 XOR AH,-1                      ; 80F4FF
 XOR AH,-128                    ; 80F480
 XOR CH,AL                      ; 30C5
 XOR CH,CL                      ; 30CD
 XOR CH,DL                      ; 30D5
 XOR CH,BL                      ; 30DD
 XOR CH,AH                      ; 30E5
 XOR CH,CH                      ; 30ED
 XOR CH,DH                      ; 30F5
 XOR CH,BH                      ; 30FD
 XOR CH,0                       ; 80F500
 XOR CH,1                       ; 80F501
 XOR CH,127                     ; 80F57F
 XOR CH,128                     ; 80F580
 XOR CH,255                     ; 80F5FF
 XOR CH,-1                      ; 80F5FF
 XOR CH,-128                    ; 80F580
 XOR DH,AL                      ; 30C6
 XOR DH,CL                      ; 30CE
 XOR DH,DL                      ; 30D6
 XOR DH,BL                      ; 30DE
 XOR DH,AH                      ; 30E6
 XOR DH,CH                      ; 30EE
 XOR DH,DH                      ; 30F6
 XOR DH,BH                      ; 30FE
 XOR DH,0                       ; 80F600
 XOR DH,1                       ; 80F601
 XOR DH,127                     ; 80F67F
 XOR DH,128                     ; 80F680
 XOR DH,255                     ; 80F6FF
 XOR DH,-1                      ; 80F6FF
 XOR DH,-128                    ; 80F680
 XOR BH,AL                      ; 30C7
 XOR BH,CL                      ; 30CF
 XOR BH,DL                      ; 30D7
 XOR BH,BL                      ; 30DF
 XOR BH,AH                      ; 30E7
 XOR BH,CH                      ; 30EF
 XOR BH,DH                      ; 30F7
 XOR BH,BH                      ; 30FF
 XOR BH,0                       ; 80F700
 XOR BH,1                       ; 80F701
 XOR BH,127                     ; 80F77F
 XOR BH,128                     ; 80F780
 XOR BH,255                     ; 80F7FF
 XOR BH,-1                      ; 80F7FF
 XOR BH,-128                    ; 80F780
 XOR AX,AX                      ; 31C0
 XOR AX,CX                      ; 31C8
 XOR AX,DX                      ; 31D0
 XOR AX,BX                      ; 31D8
 XOR AX,SP                      ; 31E0
 XOR AX,BP                      ; 31E8
 XOR AX,SI                      ; 31F0
 XOR AX,DI                      ; 31F8
 XOR AX,0                       ; 83F000
 XOR AX,1                       ; 83F001
 XOR AX,127                     ; 83F07F
 XOR AX,128                     ; 358000
 XOR AX,-128                    ; 83F080
 XOR AX,-129                    ; 357FFF
 XOR AX,255                     ; 35FF00
 XOR AX,4660                    ; 353412
 XOR AX,65408                   ; 83F080
 XOR AX,65535                   ; 83F0FF
 XOR AX,-1                      ; 83F0FF
 XOR AX,-32768                  ; 350080
 XOR CX,AX                      ; 31C1
 XOR CX,CX                      ; 31C9
 XOR CX,DX                      ; 31D1
 XOR CX,BX                      ; 31D9
 XOR CX,SP                      ; 31E1
 XOR CX,BP                      ; 31E9
 XOR CX,SI                      ; 31F1
 XOR CX,DI                      ; 31F9
 XOR CX,0                       ; 83F100
 XOR CX,1                       ; 83F101
 XOR CX,127                     ; 83F17F
 XOR CX,128                     ; 81F18000
 XOR CX,-128                    ; 83F180
 XOR CX,-129                    ; 81F17FFF
 XOR CX,255                     ; 81F1FF00
 XOR CX,4660                    ; 81F13412
 XOR CX,65408                   ; 83F180
 XOR CX,65535                   ; 83F1FF
 XOR CX,-1                      ; 83F1FF
 XOR CX,-32768                  ; 81F10080
 XOR DX,AX                      ; 31C2
 XOR DX,CX                      ; 31CA
 XOR DX,DX                      ; 31D2
 XOR DX,BX                      ; 31DA
 XOR DX,SP                      ; 31E2
 XOR DX,BP                      ; 31EA
 XOR DX,SI                      ; 31F2
 XOR DX,DI                      ; 31FA
 XOR DX,0                       ; 83F200
 XOR DX,1                       ; 83F201
 XOR DX,127                     ; 83F27F
 XOR DX,128                     ; 81F28000
 XOR DX,-128                    ; 83F280
 XOR DX,-129                    ; 81F27FFF
 XOR DX,255                     ; 81F2FF00
 XOR DX,4660                    ; 81F23412
 XOR DX,65408                   ; 83F280
 XOR DX,65535                   ; 83F2FF
 XOR DX,-1                      ; 83F2FF
 XOR DX,-32768                  ; 81F20080
 XOR BX,AX                      ; 31C3
 XOR BX,CX                      ; 31CB
 XOR BX,DX                      ; 31D3
 XOR BX,BX                      ; 31DB
 XOR BX,SP                      ; 31E3
 XOR BX,BP                      ; 31EB
 XOR BX,SI                      ; 31F3
 XOR BX,DI                      ; 31FB
 XOR BX,0                       ; 83F300
 XOR BX,1                       ; 83F301
 XOR BX,127                     ; 83F37F
 XOR BX,128                     ; 81F38000
 XOR BX,-128                    ; 83F380
 XOR BX,-129                    ; 81F37FFF
 XOR BX,255                     ; 81F3FF00
 XOR BX,4660                    ; 81F33412
 XOR BX,65408                   ; 83F380
 XOR BX,65535                   ; 83F3FF
 XOR BX,-1                      ; 83F3FF
 XOR BX,-32768                  ; 81F30080
 XOR SP,AX                      ; 31C4
 XOR SP,CX                      ; 31CC
 XOR SP,DX                      ; 31D4
 XOR SP,BX                      ; 31DC
 XOR SP,SP                      ; 31E4
 XOR SP,BP                      ; 31EC
 XOR SP,SI                      ; 31F4
 XOR SP,DI                      ; 31FC
 XOR SP,0                       ; 83F400
 XOR SP,1                       ; 83F401
 XOR SP,127                     ; 83F47F
 XOR SP,128                     ; 81F48000
 XOR SP,-128                    ; 83F480
 XOR SP,-129                    ; 81F47FFF
 XOR SP,255                     ; 81F4FF00
 XOR SP,4660                    ; 81F43412
 XOR SP,65408                   ; 83F480
 XOR SP,65535                   ; 83F4FF
 XOR SP,-1                      ; 83F4FF
 XOR SP,-32768                  ; 81F40080
 XOR BP,AX                      ; 31C5
 XOR BP,CX                      ; 31CD
 XOR BP,DX                      ; 31D5
 XOR BP,BX                      ; 31DD
 XOR BP,SP                      ; 31E5
 XOR BP,BP                      ; 31ED
 XOR BP,SI                      ; 31F5
 XOR BP,DI                      ; 31FD
 XOR BP,0                       ; 83F500
 XOR BP,1                       ; 83F501
 XOR BP,127                     ; 83F57F
 XOR BP,128                     ; 81F58000
 XOR BP,-128                    ; 83F580
 XOR BP,-129                    ; 81F57FFF
 XOR BP,255                     ; 81F5FF00
 XOR BP,4660                    ; 81F53412
 XOR BP,65408                   ; 83F580
 XOR BP,65535                   ; 83F5FF
 XOR BP,-1                      ; 83F5FF
 XOR BP,-32768                  ; 81F50080
 XOR SI,AX                      ; 31C6
 XOR SI,CX                      ; 31CE
 XOR SI,DX                      ; 31D6
 XOR SI,BX                      ; 31DE
 XOR SI,SP                      ; 31E6
 XOR SI,BP                      ; 31EE
 XOR SI,SI                      ; 31F6
 XOR SI,DI                      ; 31FE
 XOR SI,0                       ; 83F600
 XOR SI,1                       ; 83F601
 XOR SI,127                     ; 83F67F
 XOR SI,128                     ; 81F68000
 XOR SI,-128                    ; 83F680
 XOR SI,-129                    ; 81F67FFF
 XOR SI,255                     ; 81F6FF00
 XOR SI,4660                    ; 81F63412
 XOR SI,65408                   ; 83F680
 XOR SI,65535                   ; 83F6FF
 XOR SI,-1                      ; 83F6FF
 XOR SI,-32768                  ; 81F60080
 XOR DI,AX                      ; 31C7
 XOR DI,CX                      ; 31CF
 XOR DI,DX                      ; 31D7
 XOR DI,BX                      ; 31DF
 XOR DI,SP                      ; 31E7
 XOR DI,BP                      ; 31EF
 XOR DI,SI                      ; 31F7
 XOR DI,DI                      ; 31FF
 XOR DI,0                       ; 83F700
 XOR DI,1                       ; 83F701
 XOR DI,127                     ; 83F77F
 XOR DI,128                     ; 81F78000
 XOR DI,-128                    ; 83F780
 XOR DI,-129                    ; 81F77FFF
 XOR DI,255                     ; 81F7FF00
 XOR DI,4660                    ; 81F73412
 XOR DI,65408                   ; 83F780
 XOR DI,65535                   ; 83F7FF
 XOR DI,-1                      ; 83F7FF
 XOR DI,-32768                  ; 81F70080
 XOR AL,[BX+SI]                 ; 3200
 XOR DH,[BX+SI]                 ; 3230
 XOR AX,[BX+SI]                 ; 3300
 XOR SI,[BX+SI]                 ; 3330
 XOR [BX+SI],AL                 ; 3000
 XOR [BX+SI],BH                 ; 3038
 XOR [BX+SI],AX                 ; 3100
 XOR [BX+SI],DI                 ; 3138
 XOR BYTE [BX+SI],1             ; 803001
 XOR BYTE [BX+SI],255           ; 8030FF
 XOR BYTE [BX+SI],-1            ; 8030FF
 XOR WORD [BX+SI],1             ; 833001
 XOR WORD [BX+SI],-1            ; 8330FF
 XOR WORD [BX+SI],128           ; 81308000
 XOR WORD [BX+SI],65535         ; 8330FF
 XOR WORD [BX+SI],4660          ; 81303412
 XOR BYTE [BX+SI],CL            ; 3008
 XOR WORD [BX+SI],DX            ; 3110
 XOR AL,[BP]                    ; 324600
 XOR DH,[BP]                    ; 327600
 XOR AX,[BP]                    ; 334600
 XOR SI,[BP]                    ; 337600
 XOR [BP],AL                    ; 304600
 XOR [BP],BH                    ; 307E00
 XOR [BP],AX                    ; 314600
 XOR [BP],DI                    ; 317E00
 XOR BYTE [BP],1                ; 80760001
 XOR BYTE [BP],255              ; 807600FF
 XOR BYTE [BP],-1               ; 807600FF
 XOR WORD [BP],1                ; 83760001
 XOR WORD [BP],-1               ; 837600FF
 XOR WORD [BP],128              ; 8176008000
 XOR WORD [BP],65535            ; 837600FF
 XOR WORD [BP],4660             ; 8176003412
 XOR BYTE [BP],CL               ; 304E00
 XOR WORD [BP],DX               ; 315600
 XOR AL,[DI+5]                  ; 324505
 XOR DH,[DI+5]                  ; 327505
 XOR AX,[DI+5]                  ; 334505
 XOR SI,[DI+5]                  ; 337505
 XOR [DI+5],AL                  ; 304505
 XOR [DI+5],BH                  ; 307D05
 XOR [DI+5],AX                  ; 314505
 XOR [DI+5],DI                  ; 317D05
 XOR BYTE [DI+5],1              ; 80750501
 XOR BYTE [DI+5],255            ; 807505FF
 XOR BYTE [DI+5],-1             ; 807505FF
 XOR WORD [DI+5],1              ; 83750501
 XOR WORD [DI+5],-1             ; 837505FF
 XOR WORD [DI+5],128            ; 8175058000
 XOR WORD [DI+5],65535          ; 837505FF
 XOR WORD [DI+5],4660           ; 8175053412
 XOR BYTE [DI+5],CL             ; 304D05
 XOR WORD [DI+5],DX             ; 315505
 XOR AL,[BX+DI-300]             ; 3281D4FE
 XOR DH,[BX+DI-300]             ; 32B1D4FE
 XOR AX,[BX+DI-300]             ; 3381D4FE
 XOR SI,[BX+DI-300]             ; 33B1D4FE
 XOR [BX+DI-300],AL             ; 3081D4FE
 XOR [BX+DI-300],BH             ; 30B9D4FE
 XOR [BX+DI-300],AX             ; 3181D4FE
 XOR [BX+DI-300],DI             ; 31B9D4FE
 XOR BYTE [BX+DI-300],1         ; 80B1D4FE01
 XOR BYTE [BX+DI-300],255       ; 80B1D4FEFF
 XOR BYTE [BX+DI-300],-1        ; 80B1D4FEFF
 XOR WORD [BX+DI-300],1         ; 83B1D4FE01
 XOR WORD [BX+DI-300],-1        ; 83B1D4FEFF
 XOR WORD [BX+DI-300],128       ; 81B1D4FE8000
 XOR WORD [BX+DI-300],65535     ; 83B1D4FEFF
 XOR WORD [BX+DI-300],4660      ; 81B1D4FE3412
 XOR BYTE [BX+DI-300],CL        ; 3089D4FE
 XOR WORD [BX+DI-300],DX        ; 3191D4FE
 XOR AL,[4660]                  ; 32063412
 XOR DH,[4660]                  ; 32363412
 XOR AX,[4660]                  ; 33063412
 XOR SI,[4660]                  ; 33363412
 XOR [4660],AL                  ; 30063412
 XOR [4660],BH                  ; 303E3412
 XOR [4660],AX                  ; 31063412
 XOR [4660],DI                  ; 313E3412
 XOR BYTE [4660],1              ; 8036341201
 XOR BYTE [4660],255            ; 80363412FF
 XOR BYTE [4660],-1             ; 80363412FF
 XOR WORD [4660],1              ; 8336341201
 XOR WORD [4660],-1             ; 83363412FF
 XOR WORD [4660],128            ; 813634128000
 XOR WORD [4660],65535          ; 83363412FF
 XOR WORD [4660],4660           ; 813634123412
 XOR BYTE [4660],CL             ; 300E3412
 XOR WORD [4660],DX             ; 31163412
 XOR AL,[ES:BX+SI+1]            ; 26324001
 XOR DH,[ES:BX+SI+1]            ; 26327001
 XOR AX,[ES:BX+SI+1]            ; 26334001
 XOR SI,[ES:BX+SI+1]            ; 26337001
 XOR [ES:BX+SI+1],AL            ; 26304001
 XOR [ES:BX+SI+1],BH            ; 26307801
 XOR [ES:BX+SI+1],AX            ; 26314001
 XOR [ES:BX+SI+1],DI            ; 26317801
 XOR BYTE [ES:BX+SI+1],1        ; 2680700101
 XOR BYTE [ES:BX+SI+1],255      ; 26807001FF
 XOR BYTE [ES:BX+SI+1],-1       ; 26807001FF
 XOR WORD [ES:BX+SI+1],1        ; 2683700101
 XOR WORD [ES:BX+SI+1],-1       ; 26837001FF
 XOR WORD [ES:BX+SI+1],128      ; 268170018000
 XOR WORD [ES:BX+SI+1],65535    ; 26837001FF
 XOR WORD [ES:BX+SI+1],4660     ; 268170013412
 XOR BYTE [ES:BX+SI+1],CL       ; 26304801
 XOR WORD [ES:BX+SI+1],DX       ; 26315001
 CMP AL,AL                      ; 38C0
 CMP AL,CL                      ; 38C8
 CMP AL,DL                      ; 38D0
 CMP AL,BL                      ; 38D8
 CMP AL,AH                      ; 38E0
 CMP AL,CH                      ; 38E8
 CMP AL,DH                      ; 38F0
 CMP AL,BH                      ; 38F8
 CMP AL,0                       ; 3C00
 CMP AL,1                       ; 3C01
 CMP AL,127                     ; 3C7F
 CMP AL,128                     ; 3C80
 CMP AL,255                     ; 3CFF
 CMP AL,-1                      ; 3CFF
 CMP AL,-128                    ; 3C80
 CMP CL,AL                      ; 38C1
 CMP CL,CL                      ; 38C9
 CMP CL,DL                      ; 38D1
 CMP CL,BL                      ; 38D9
 CMP CL,AH                      ; 38E1
 CMP CL,CH                      ; 38E9
 CMP CL,DH                      ; 38F1
 CMP CL,BH                      ; 38F9
 CMP CL,0                       ; 80F900
 CMP CL,1                       ; 80F901
 CMP CL,127                     ; 80F97F
 CMP CL,128                     ; 80F980
 CMP CL,255                     ; 80F9FF
 CMP CL,-1                      ; 80F9FF
 CMP CL,-128                    ; 80F980
 CMP DL,AL                      ; 38C2
 CMP DL,CL                      ; 38CA
 CMP DL,DL                      ; 38D2
 CMP DL,BL                      ; 38DA
 CMP DL,AH                      ; 38E2
 CMP DL,CH                      ; 38EA
 CMP DL,DH                      ; 38F2
 CMP DL,BH                      ; 38FA
 CMP DL,0                       ; 80FA00
 CMP DL,1                       ; 80FA01
 CMP DL,127                     ; 80FA7F
 CMP DL,128                     ; 80FA80
 CMP DL,255                     ; 80FAFF
 CMP DL,-1                      ; 80FAFF
 CMP DL,-128                    ; 80FA80
 CMP BL,AL                      ; 38C3
 CMP BL,CL                      ; 38CB
 CMP BL,DL                      ; 38D3
 CMP BL,BL                      ; 38DB
 CMP BL,AH                      ; 38E3
 CMP BL,CH                      ; 38EB
 CMP BL,DH                      ; 38F3
 CMP BL,BH                      ; 38FB
 CMP BL,0                       ; 80FB00
 CMP BL,1                       ; 80FB01
 CMP BL,127                     ; 80FB7F
 CMP BL,128                     ; 80FB80
 CMP BL,255                     ; 80FBFF
 CMP BL,-1                      ; 80FBFF
 CMP BL,-128                    ; 80FB80
 CMP AH,AL                      ; 38C4
 CMP AH,CL                      ; 38CC
 CMP AH,DL                      ; 38D4
 CMP AH,BL                      ; 38DC
 CMP AH,AH                      ; 38E4
 CMP AH,CH                      ; 38EC
 CMP AH,DH                      ; 38F4
 CMP AH,BH                      ; 38FC
 CMP AH,0                       ; 80FC00
 CMP AH,1                       ; 80FC01
 CMP AH,127                     ; 80FC7F
 CMP AH,128                     ; 80FC80
 CMP AH,255                     ; 80FCFF
 CMP AH,-1                      ; 80FCFF
 CMP AH,-128                    ; 80FC80
 CMP CH,AL                      ; 38C5
 CMP CH,CL                      ; 38CD
 CMP CH,DL                      ; 38D5
 CMP CH,BL                      ; 38DD
 CMP CH,AH                      ; 38E5
 CMP CH,CH                      ; 38ED
 CMP CH,DH                      ; 38F5
 CMP CH,BH                      ; 38FD
 CMP CH,0                       ; 80FD00
 CMP CH,1                       ; 80FD01
 CMP CH,127                     ; 80FD7F
 CMP CH,128                     ; 80FD80
 CMP CH,255                     ; 80FDFF
 CMP CH,-1                      ; 80FDFF
 CMP CH,-128                    ; 80FD80
 CMP DH,AL                      ; 38C6
 CMP DH,CL                      ; 38CE
 CMP DH,DL                      ; 38D6
 CMP DH,BL                      ; 38DE
 CMP DH,AH                      ; 38E6
 CMP DH,CH                      ; 38EE
 CMP DH,DH                      ; 38F6
 CMP DH,BH                      ; 38FE
 CMP DH,0                       ; 80FE00
 CMP DH,1                       ; 80FE01
 CMP DH,127                     ; 80FE7F
 CMP DH,128                     ; 80FE80
 CMP DH,255                     ; 80FEFF
 CMP DH,-1                      ; 80FEFF
 CMP DH,-128                    ; 80FE80
 CMP BH,AL                      ; 38C7
 CMP BH,CL                      ; 38CF
 CMP BH,DL                      ; 38D7
 CMP BH,BL                      ; 38DF
 CMP BH,AH                      ; 38E7
 CMP BH,CH                      ; 38EF
 CMP BH,DH                      ; 38F7
 CMP BH,BH                      ; 38FF
 CMP BH,0                       ; 80FF00
 CMP BH,1                       ; 80FF01
 CMP BH,127                     ; 80FF7F
 CMP BH,128                     ; 80FF80
 CMP BH,255                     ; 80FFFF
 CMP BH,-1                      ; 80FFFF
 CMP BH,-128                    ; 80FF80
 CMP AX,AX                      ; 39C0
 CMP AX,CX                      ; 39C8
 CMP AX,DX                      ; 39D0
 CMP AX,BX                      ; 39D8
 CMP AX,SP                      ; 39E0
 CMP AX,BP                      ; 39E8
 CMP AX,SI                      ; 39F0
 CMP AX,DI                      ; 39F8
 CMP AX,0                       ; 83F800
 CMP AX,1                       ; 83F801
 CMP AX,127                     ; 83F87F
 CMP AX,128                     ; 3D8000
 CMP AX,-128                    ; 83F880
 CMP AX,-129                    ; 3D7FFF
 CMP AX,255                     ; 3DFF00
 CMP AX,4660                    ; 3D3412
 CMP AX,65408                   ; 83F880
 CMP AX,65535                   ; 83F8FF
 CMP AX,-1                      ; 83F8FF
 CMP AX,-32768                  ; 3D0080
 CMP CX,AX                      ; 39C1
 CMP CX,CX                      ; 39C9
 CMP CX,DX                      ; 39D1
 CMP CX,BX                      ; 39D9
 CMP CX,SP                      ; 39E1
 CMP CX,BP                      ; 39E9
 CMP CX,SI                      ; 39F1
 CMP CX,DI                      ; 39F9
 CMP CX,0                       ; 83F900
 CMP CX,1                       ; 83F901
 CMP CX,127                     ; 83F97F
 CMP CX,128                     ; 81F98000
 CMP CX,-128                    ; 83F980
 CMP CX,-129                    ; 81F97FFF
 CMP CX,255                     ; 81F9FF00
 CMP CX,4660                    ; 81F93412
 CMP CX,65408                   ; 83F980
 CMP CX,65535                   ; 83F9FF
 CMP CX,-1                      ; 83F9FF
 CMP CX,-32768                  ; 81F90080
 CMP DX,AX                      ; 39C2
 CMP DX,CX                      ; 39CA
 CMP DX,DX                      ; 39D2
 CMP DX,BX                      ; 39DA
 CMP DX,SP                      ; 39E2
 CMP DX,BP                      ; 39EA
 CMP DX,SI                      ; 39F2
 CMP DX,DI                      ; 39FA
 CMP DX,0                       ; 83FA00
 CMP DX,1                       ; 83FA01
 CMP DX,127                     ; 83FA7F
 CMP DX,128                     ; 81FA8000
 CMP DX,-128                    ; 83FA80
 CMP DX,-129                    ; 81FA7FFF
 CMP DX,255                     ; 81FAFF00
 CMP DX,4660                    ; 81FA3412
 CMP DX,65408                   ; 83FA80
 CMP DX,65535                   ; 83FAFF
 CMP DX,-1                      ; 83FAFF
 CMP DX,-32768                  ; 81FA0080
 CMP BX,AX                      ; 39C3
 CMP BX,CX                      ; 39CB
 CMP BX,DX                      ; 39D3
 CMP BX,BX                      ; 39DB
 CMP BX,SP                      ; 39E3
 CMP BX,BP                      ; 39EB
 CMP BX,SI                      ; 39F3
 CMP BX,DI                      ; 39FB
 CMP BX,0                       ; 83FB00
 CMP BX,1                       ; 83FB01
 CMP BX,127                     ; 83FB7F
 CMP BX,128                     ; 81FB8000
 CMP BX,-128                    ; 83FB80
 CMP BX,-129                    ; 81FB7FFF
 CMP BX,255                     ; 81FBFF00
 CMP BX,4660                    ; 81FB3412
 CMP BX,65408                   ; 83FB80
 CMP BX,65535                   ; 83FBFF
 CMP BX,-1                      ; 83FBFF
 CMP BX,-32768                  ; 81FB0080
 CMP SP,AX                      ; 39C4
 CMP SP,CX                      ; 39CC
 CMP SP,DX                      ; 39D4
 CMP SP,BX                      ; 39DC
 CMP SP,SP                      ; 39E4
 CMP SP,BP                      ; 39EC
 CMP SP,SI                      ; 39F4
 CMP SP,DI                      ; 39FC
 CMP SP,0                       ; 83FC00
 CMP SP,1                       ; 83FC01
 CMP SP,127                     ; 83FC7F
 CMP SP,128                     ; 81FC8000
 CMP SP,-128                    ; 83FC80
 CMP SP,-129                    ; 81FC7FFF
 CMP SP,255                     ; 81FCFF00
 CMP SP,4660                    ; 81FC3412
 CMP SP,65408                   ; 83FC80
 CMP SP,65535                   ; 83FCFF
 CMP SP,-1                      ; 83FCFF
 CMP SP,-32768                  ; 81FC0080
 CMP BP,AX                      ; 39C5
 CMP BP,CX                      ; 39CD
 CMP BP,DX                      ; 39D5
 CMP BP,BX                      ; 39DD
 CMP BP,SP                      ; 39E5
 CMP BP,BP                      ; 39ED
 CMP BP,SI                      ; 39F5
 CMP BP,DI                      ; 39FD
 CMP BP,0                       ; 83FD00
 CMP BP,1                       ; 83FD01
 CMP BP,127                     ; 83FD7F
 CMP BP,128                     ; 81FD8000
 CMP BP,-128                    ; 83FD80
 CMP BP,-129                    ; 81FD7FFF
 CMP BP,255                     ; 81FDFF00
 CMP BP,4660                    ; 81FD3412
 CMP BP,65408                   ; 83FD80
 CMP BP,65535                   ; 83FDFF
 CMP BP,-1                      ; 83FDFF
 CMP BP,-32768                  ; 81FD0080
 CMP SI,AX                      ; 39C6
 CMP SI,CX                      ; 39CE
 CMP SI,DX                      ; 39D6
 CMP SI,BX                      ; 39DE
 CMP SI,SP                      ; 39E6
 CMP SI,BP                      ; 39EE
 CMP SI,SI                      ; 39F6
 CMP SI,DI                      ; 39FE
 CMP SI,0                       ; 83FE00
 CMP SI,1                       ; 83FE01
 CMP SI,127                     ; 83FE7F
 CMP SI,128                     ; 81FE8000
 CMP SI,-128                    ; 83FE80
 CMP SI,-129                    ; 81FE7FFF
 CMP SI,255                     ; 81FEFF00
 CMP SI,4660                    ; 81FE3412
 CMP SI,65408                   ; 83FE80
 CMP SI,65535                   ; 83FEFF
 CMP SI,-1                      ; 83FEFF
 CMP SI,-32768                  ; 81FE0080
 CMP DI,AX                      ; 39C7
 CMP DI,CX                      ; 39CF
 CMP DI,DX                      ; 39D7
 CMP DI,BX                      ; 39DF
 CMP DI,SP                      ; 39E7
 CMP DI,BP                      ; 39EF
 CMP DI,SI                      ; 39F7
 CMP DI,DI                      ; 39FF
 CMP DI,0                       ; 83FF00
 CMP DI,1                       ; 83FF01
 CMP DI,127                     ; 83FF7F
 CMP DI,128                     ; 81FF8000
 CMP DI,-128                    ; 83FF80
 CMP DI,-129                    ; 81FF7FFF
 CMP DI,255                     ; 81FFFF00
 CMP DI,4660                    ; 81FF3412
 CMP DI,65408                   ; 83FF80
 CMP DI,65535                   ; 83FFFF
 CMP DI,-1                      ; 83FFFF
 CMP DI,-32768                  ; 81FF0080
 CMP AL,[BX+SI]                 ; 3A00
 CMP DH,[BX+SI]                 ; 3A30
 CMP AX,[BX+SI]                 ; 3B00
 CMP SI,[BX+SI]                 ; 3B30
 CMP [BX+SI],AL                 ; 3800
 CMP [BX+SI],BH                 ; 3838
 CMP [BX+SI],AX                 ; 3900
 CMP [BX+SI],DI                 ; 3938
 CMP BYTE [BX+SI],1             ; 803801
 CMP BYTE [BX+SI],255           ; 8038FF
 CMP BYTE [BX+SI],-1            ; 8038FF
 CMP WORD [BX+SI],1             ; 833801
 CMP WORD [BX+SI],-1            ; 8338FF
 CMP WORD [BX+SI],128           ; 81388000
 CMP WORD [BX+SI],65535         ; 8338FF
 CMP WORD [BX+SI],4660          ; 81383412
 CMP BYTE [BX+SI],CL            ; 3808
 CMP WORD [BX+SI],DX            ; 3910
 CMP AL,[BP]                    ; 3A4600
 CMP DH,[BP]                    ; 3A7600
 CMP AX,[BP]                    ; 3B4600
 CMP SI,[BP]                    ; 3B7600
 CMP [BP],AL                    ; 384600
 CMP [BP],BH                    ; 387E00
 CMP [BP],AX                    ; 394600
 CMP [BP],DI                    ; 397E00
 CMP BYTE [BP],1                ; 807E0001
 CMP BYTE [BP],255              ; 807E00FF
 CMP BYTE [BP],-1               ; 807E00FF
 CMP WORD [BP],1                ; 837E0001
 CMP WORD [BP],-1               ; 837E00FF
 CMP WORD [BP],128              ; 817E008000
 CMP WORD [BP],65535            ; 837E00FF
 CMP WORD [BP],4660             ; 817E003412
 CMP BYTE [BP],CL               ; 384E00
 CMP WORD [BP],DX               ; 395600
 CMP AL,[DI+5]                  ; 3A4505
 CMP DH,[DI+5]                  ; 3A7505
 CMP AX,[DI+5]                  ; 3B4505
 CMP SI,[DI+5]                  ; 3B7505
 CMP [DI+5],AL                  ; 384505
 CMP [DI+5],BH                  ; 387D05
 CMP [DI+5],AX                  ; 394505
 CMP [DI+5],DI                  ; 397D05
 CMP BYTE [DI+5],1              ; 807D0501
 CMP BYTE [DI+5],255            ; 807D05FF
 CMP BYTE [DI+5],-1             ; 807D05FF
 CMP WORD [DI+5],1              ; 837D0501
 CMP WORD [DI+5],-1             ; 837D05FF
 CMP WORD [DI+5],128            ; 817D058000
 CMP WORD [DI+5],65535          ; 837D05FF
 CMP WORD [DI+5],4660           ; 817D053412
 CMP BYTE [DI+5],CL             ; 384D05
 CMP WORD [DI+5],DX             ; 395505
 CMP AL,[BX+DI-300]             ; 3A81D4FE
 CMP DH,[BX+DI-300]             ; 3AB1D4FE
 CMP AX,[BX+DI-300]             ; 3B81D4FE
 CMP SI,[BX+DI-300]             ; 3BB1D4FE
 CMP [BX+DI-300],AL             ; 3881D4FE
 CMP [BX+DI-300],BH             ; 38B9D4FE
 CMP [BX+DI-300],AX             ; 3981D4FE
 CMP [BX+DI-300],DI             ; 39B9D4FE
 CMP BYTE [BX+DI-300],1         ; 80B9D4FE01
 CMP BYTE [BX+DI-300],255       ; 80B9D4FEFF
 CMP BYTE [BX+DI-300],-1        ; 80B9D4FEFF
 CMP WORD [BX+DI-300],1         ; 83B9D4FE01
 CMP WORD [BX+DI-300],-1        ; 83B9D4FEFF
 CMP WORD [BX+DI-300],128       ; 81B9D4FE8000
 CMP WORD [BX+DI-300],65535     ; 83B9D4FEFF
 CMP WORD [BX+DI-300],4660      ; 81B9D4FE3412
 CMP BYTE [BX+DI-300],CL        ; 3889D4FE
 CMP WORD [BX+DI-300],DX        ; 3991D4FE
 CMP AL,[4660]                  ; 3A063412
 CMP DH,[4660]                  ; 3A363412
 CMP AX,[4660]                  ; 3B063412
 CMP SI,[4660]                  ; 3B363412
 CMP [4660],AL                  ; 38063412
 CMP [4660],BH                  ; 383E3412
 CMP [4660],AX                  ; 39063412
 CMP [4660],DI                  ; 393E3412
 CMP BYTE [4660],1              ; 803E341201
 CMP BYTE [4660],255            ; 803E3412FF
 CMP BYTE [4660],-1             ; 803E3412FF
 CMP WORD [4660],1              ; 833E341201
 CMP WORD [4660],-1             ; 833E3412FF
 CMP WORD [4660],128            ; 813E34128000
 CMP WORD [4660],65535          ; 833E3412FF
 CMP WORD [4660],4660           ; 813E34123412
 CMP BYTE [4660],CL             ; 380E3412
 CMP WORD [4660],DX             ; 39163412
 CMP AL,[ES:BX+SI+1]            ; 263A4001
 CMP DH,[ES:BX+SI+1]            ; 263A7001
 CMP AX,[ES:BX+SI+1]            ; 263B4001
 CMP SI,[ES:BX+SI+1]            ; 263B7001
 CMP [ES:BX+SI+1],AL            ; 26384001
 CMP [ES:BX+SI+1],BH            ; 26387801
 CMP [ES:BX+SI+1],AX            ; 26394001
 CMP [ES:BX+SI+1],DI            ; 26397801
 CMP BYTE [ES:BX+SI+1],1        ; 2680780101
 CMP BYTE [ES:BX+SI+1],255      ; 26807801FF
 CMP BYTE [ES:BX+SI+1],-1       ; 26807801FF
 CMP WORD [ES:BX+SI+1],1        ; 2683780101
 CMP WORD [ES:BX+SI+1],-1       ; 26837801FF
 CMP WORD [ES:BX+SI+1],128      ; 268178018000
 CMP WORD [ES:BX+SI+1],65535    ; 26837801FF
 CMP WORD [ES:BX+SI+1],4660     ; 268178013412
 CMP BYTE [ES:BX+SI+1],CL       ; 26384801
 CMP WORD [ES:BX+SI+1],DX       ; 26395001
 MOV AX,[BX+SI]                 ; 8B00
 MOV BX,[BX+SI]                 ; 8B18
 MOV AL,[BX+SI]                 ; 8A00
 MOV CH,[BX+SI]                 ; 8A28
 MOV [BX+SI],AX                 ; 8900
 MOV [BX+SI],BP                 ; 8928
 MOV [BX+SI],AL                 ; 8800
 MOV [BX+SI],DL                 ; 8810
 MOV AX,[BX+DI]                 ; 8B01
 MOV BX,[BX+DI]                 ; 8B19
 MOV AL,[BX+DI]                 ; 8A01
 MOV CH,[BX+DI]                 ; 8A29
 MOV [BX+DI],AX                 ; 8901
 MOV [BX+DI],BP                 ; 8929
 MOV [BX+DI],AL                 ; 8801
 MOV [BX+DI],DL                 ; 8811
 MOV AX,[BP+SI]                 ; 8B02
 MOV BX,[BP+SI]                 ; 8B1A
 MOV AL,[BP+SI]                 ; 8A02
 MOV CH,[BP+SI]                 ; 8A2A
 MOV [BP+SI],AX                 ; 8902
 MOV [BP+SI],BP                 ; 892A
 MOV [BP+SI],AL                 ; 8802
 MOV [BP+SI],DL                 ; 8812
 MOV AX,[BP+DI]                 ; 8B03
 MOV BX,[BP+DI]                 ; 8B1B
 MOV AL,[BP+DI]                 ; 8A03
 MOV CH,[BP+DI]                 ; 8A2B
 MOV [BP+DI],AX                 ; 8903
 MOV [BP+DI],BP                 ; 892B
 MOV [BP+DI],AL                 ; 8803
 MOV [BP+DI],DL                 ; 8813
 MOV AX,[SI]                    ; 8B04
 MOV BX,[SI]                    ; 8B1C
 MOV AL,[SI]                    ; 8A04
 MOV CH,[SI]                    ; 8A2C
 MOV [SI],AX                    ; 8904
 MOV [SI],BP                    ; 892C
 MOV [SI],AL                    ; 8804
 MOV [SI],DL                    ; 8814
 MOV AX,[DI]                    ; 8B05
 MOV BX,[DI]                    ; 8B1D
 MOV AL,[DI]                    ; 8A05
 MOV CH,[DI]                    ; 8A2D
 MOV [DI],AX                    ; 8905
 MOV [DI],BP                    ; 892D
 MOV [DI],AL                    ; 8805
 MOV [DI],DL                    ; 8815
 MOV AX,[BP]                    ; 8B4600
 MOV BX,[BP]                    ; 8B5E00
 MOV AL,[BP]                    ; 8A4600
 MOV CH,[BP]                    ; 8A6E00
 MOV [BP],AX                    ; 894600
 MOV [BP],BP                    ; 896E00
 MOV [BP],AL                    ; 884600
 MOV [BP],DL                    ; 885600
 MOV AX,[BX]                    ; 8B07
 MOV BX,[BX]                    ; 8B1F
 MOV AL,[BX]                    ; 8A07
 MOV CH,[BX]                    ; 8A2F
 MOV [BX],AX                    ; 8907
 MOV [BX],BP                    ; 892F
 MOV [BX],AL                    ; 8807
 MOV [BX],DL                    ; 8817
 MOV AX,[SI+BX]                 ; 8B00
 MOV BX,[SI+BX]                 ; 8B18
 MOV AL,[SI+BX]                 ; 8A00
 MOV CH,[SI+BX]                 ; 8A28
 MOV [SI+BX],AX                 ; 8900
 MOV [SI+BX],BP                 ; 8928
 MOV [SI+BX],AL                 ; 8800
 MOV [SI+BX],DL                 ; 8810
 MOV AX,[DI+BX]                 ; 8B01
 MOV BX,[DI+BX]                 ; 8B19
 MOV AL,[DI+BX]                 ; 8A01
 MOV CH,[DI+BX]                 ; 8A29
 MOV [DI+BX],AX                 ; 8901
 MOV [DI+BX],BP                 ; 8929
 MOV [DI+BX],AL                 ; 8801
 MOV [DI+BX],DL                 ; 8811
 MOV AX,[SI+BP]                 ; 8B02
 MOV BX,[SI+BP]                 ; 8B1A
 MOV AL,[SI+BP]                 ; 8A02
 MOV CH,[SI+BP]                 ; 8A2A
 MOV [SI+BP],AX                 ; 8902
 MOV [SI+BP],BP                 ; 892A
 MOV [SI+BP],AL                 ; 8802
 MOV [SI+BP],DL                 ; 8812
 MOV AX,[DI+BP]                 ; 8B03
 MOV BX,[DI+BP]                 ; 8B1B
 MOV AL,[DI+BP]                 ; 8A03
 MOV CH,[DI+BP]                 ; 8A2B
 MOV [DI+BP],AX                 ; 8903
 MOV [DI+BP],BP                 ; 892B
 MOV [DI+BP],AL                 ; 8803
 MOV [DI+BP],DL                 ; 8813
 MOV AX,[BX+SI+0]               ; 8B00
 MOV BX,[BX+SI+0]               ; 8B18
 MOV AL,[BX+SI+0]               ; 8A00
 MOV CH,[BX+SI+0]               ; 8A28
 MOV [BX+SI+0],AX               ; 8900
 MOV [BX+SI+0],BP               ; 8928
 MOV [BX+SI+0],AL               ; 8800
 MOV [BX+SI+0],DL               ; 8810
 MOV AX,[BX+SI+1]               ; 8B4001
 MOV BX,[BX+SI+1]               ; 8B5801
 MOV AL,[BX+SI+1]               ; 8A4001
 MOV CH,[BX+SI+1]               ; 8A6801
 MOV [BX+SI+1],AX               ; 894001
 MOV [BX+SI+1],BP               ; 896801
 MOV [BX+SI+1],AL               ; 884001
 MOV [BX+SI+1],DL               ; 885001
 MOV AX,[BX+SI-128]             ; 8B4080
 MOV BX,[BX+SI-128]             ; 8B5880
 MOV AL,[BX+SI-128]             ; 8A4080
 MOV CH,[BX+SI-128]             ; 8A6880
 MOV [BX+SI-128],AX             ; 894080
 MOV [BX+SI-128],BP             ; 896880
 MOV [BX+SI-128],AL             ; 884080
 MOV [BX+SI-128],DL             ; 885080
 MOV AX,[BX+SI+127]             ; 8B407F
 MOV BX,[BX+SI+127]             ; 8B587F
 MOV AL,[BX+SI+127]             ; 8A407F
 MOV CH,[BX+SI+127]             ; 8A687F
 MOV [BX+SI+127],AX             ; 89407F
 MOV [BX+SI+127],BP             ; 89687F
 MOV [BX+SI+127],AL             ; 88407F
 MOV [BX+SI+127],DL             ; 88507F
 MOV AX,[BX+SI+128]             ; 8B808000
 MOV BX,[BX+SI+128]             ; 8B988000
 MOV AL,[BX+SI+128]             ; 8A808000
 MOV CH,[BX+SI+128]             ; 8AA88000
 MOV [BX+SI+128],AX             ; 89808000
 MOV [BX+SI+128],BP             ; 89A88000
 MOV [BX+SI+128],AL             ; 88808000
 MOV [BX+SI+128],DL             ; 88908000
 MOV AX,[BX+SI-129]             ; 8B807FFF
 MOV BX,[BX+SI-129]             ; 8B987FFF
 MOV AL,[BX+SI-129]             ; 8A807FFF
 MOV CH,[BX+SI-129]             ; 8AA87FFF
 MOV [BX+SI-129],AX             ; 89807FFF
 MOV [BX+SI-129],BP             ; 89A87FFF
 MOV [BX+SI-129],AL             ; 88807FFF
 MOV [BX+SI-129],DL             ; 88907FFF
 MOV AX,[BX+SI+4660]            ; 8B803412
 MOV BX,[BX+SI+4660]            ; 8B983412
 MOV AL,[BX+SI+4660]            ; 8A803412
 MOV CH,[BX+SI+4660]            ; 8AA83412
 MOV [BX+SI+4660],AX            ; 89803412
 MOV [BX+SI+4660],BP            ; 89A83412
 MOV [BX+SI+4660],AL            ; 88803412
 MOV [BX+SI+4660],DL            ; 88903412
 MOV AX,[BX+DI+0]               ; 8B01
 MOV BX,[BX+DI+0]               ; 8B19
 MOV AL,[BX+DI+0]               ; 8A01
 MOV CH,[BX+DI+0]               ; 8A29
 MOV [BX+DI+0],AX               ; 8901
 MOV [BX+DI+0],BP               ; 8929
 MOV [BX+DI+0],AL               ; 8801
 MOV [BX+DI+0],DL               ; 8811
 MOV AX,[BX+DI+1]               ; 8B4101
 MOV BX,[BX+DI+1]               ; 8B5901
 MOV AL,[BX+DI+1]               ; 8A4101
 MOV CH,[BX+DI+1]               ; 8A6901
 MOV [BX+DI+1],AX               ; 894101
 MOV [BX+DI+1],BP               ; 896901
 MOV [BX+DI+1],AL               ; 884101
 MOV [BX+DI+1],DL               ; 885101
 MOV AX,[BX+DI-128]             ; 8B4180
 MOV BX,[BX+DI-128]             ; 8B5980
 MOV AL,[BX+DI-128]             ; 8A4180
 MOV CH,[BX+DI-128]             ; 8A6980
 MOV [BX+DI-128],AX             ; 894180
 MOV [BX+DI-128],BP             ; 896980
 MOV [BX+DI-128],AL             ; 884180
 MOV [BX+DI-128],DL             ; 885180
 MOV AX,[BX+DI+127]             ; 8B417F
 MOV BX,[BX+DI+127]             ; 8B597F
 MOV AL,[BX+DI+127]             ; 8A417F
 MOV CH,[BX+DI+127]             ; 8A697F
 MOV [BX+DI+127],AX             ; 89417F
 MOV [BX+DI+127],BP             ; 89697F
 MOV [BX+DI+127],AL             ; 88417F
 MOV [BX+DI+127],DL             ; 88517F
 MOV AX,[BX+DI+128]             ; 8B818000
 MOV BX,[BX+DI+128]             ; 8B998000
 MOV AL,[BX+DI+128]             ; 8A818000
 MOV CH,[BX+DI+128]             ; 8AA98000
 MOV [BX+DI+128],AX             ; 89818000
 MOV [BX+DI+128],BP             ; 89A98000
 MOV [BX+DI+128],AL             ; 88818000
 MOV [BX+DI+128],DL             ; 88918000
 MOV AX,[BX+DI-129]             ; 8B817FFF
 MOV BX,[BX+DI-129]             ; 8B997FFF
 MOV AL,[BX+DI-129]             ; 8A817FFF
 MOV CH,[BX+DI-129]             ; 8AA97FFF
 MOV [BX+DI-129],AX             ; 89817FFF
 MOV [BX+DI-129],BP             ; 89A97FFF
 MOV [BX+DI-129],AL             ; 88817FFF
 MOV [BX+DI-129],DL             ; 88917FFF
 MOV AX,[BX+DI+4660]            ; 8B813412
 MOV BX,[BX+DI+4660]            ; 8B993412
 MOV AL,[BX+DI+4660]            ; 8A813412
 MOV CH,[BX+DI+4660]            ; 8AA93412
 MOV [BX+DI+4660],AX            ; 89813412
 MOV [BX+DI+4660],BP            ; 89A93412
 MOV [BX+DI+4660],AL            ; 88813412
 MOV [BX+DI+4660],DL            ; 88913412
 MOV AX,[BP+SI+0]               ; 8B02
 MOV BX,[BP+SI+0]               ; 8B1A
 MOV AL,[BP+SI+0]               ; 8A02
 MOV CH,[BP+SI+0]               ; 8A2A
 MOV [BP+SI+0],AX               ; 8902
 MOV [BP+SI+0],BP               ; 892A
 MOV [BP+SI+0],AL               ; 8802
 MOV [BP+SI+0],DL               ; 8812
 MOV AX,[BP+SI+1]               ; 8B4201
 MOV BX,[BP+SI+1]               ; 8B5A01
 MOV AL,[BP+SI+1]               ; 8A4201
 MOV CH,[BP+SI+1]               ; 8A6A01
 MOV [BP+SI+1],AX               ; 894201
 MOV [BP+SI+1],BP               ; 896A01
 MOV [BP+SI+1],AL               ; 884201
 MOV [BP+SI+1],DL               ; 885201
 MOV AX,[BP+SI-128]             ; 8B4280
 MOV BX,[BP+SI-128]             ; 8B5A80
 MOV AL,[BP+SI-128]             ; 8A4280
 MOV CH,[BP+SI-128]             ; 8A6A80
 MOV [BP+SI-128],AX             ; 894280
 MOV [BP+SI-128],BP             ; 896A80
 MOV [BP+SI-128],AL             ; 884280
 MOV [BP+SI-128],DL             ; 885280
 MOV AX,[BP+SI+127]             ; 8B427F
 MOV BX,[BP+SI+127]             ; 8B5A7F
 MOV AL,[BP+SI+127]             ; 8A427F
 MOV CH,[BP+SI+127]             ; 8A6A7F
 MOV [BP+SI+127],AX             ; 89427F
 MOV [BP+SI+127],BP             ; 896A7F
 MOV [BP+SI+127],AL             ; 88427F
 MOV [BP+SI+127],DL             ; 88527F
 MOV AX,[BP+SI+128]             ; 8B828000
 MOV BX,[BP+SI+128]             ; 8B9A8000
 MOV AL,[BP+SI+128]             ; 8A828000
 MOV CH,[BP+SI+128]             ; 8AAA8000
 MOV [BP+SI+128],AX             ; 89828000
 MOV [BP+SI+128],BP             ; 89AA8000
 MOV [BP+SI+128],AL             ; 88828000
 MOV [BP+SI+128],DL             ; 88928000
 MOV AX,[BP+SI-129]             ; 8B827FFF
 MOV BX,[BP+SI-129]             ; 8B9A7FFF
 MOV AL,[BP+SI-129]             ; 8A827FFF
 MOV CH,[BP+SI-129]             ; 8AAA7FFF
 MOV [BP+SI-129],AX             ; 89827FFF
 MOV [BP+SI-129],BP             ; 89AA7FFF
 MOV [BP+SI-129],AL             ; 88827FFF
 MOV [BP+SI-129],DL             ; 88927FFF
 MOV AX,[BP+SI+4660]            ; 8B823412
 MOV BX,[BP+SI+4660]            ; 8B9A3412
 MOV AL,[BP+SI+4660]            ; 8A823412
 MOV CH,[BP+SI+4660]            ; 8AAA3412
 MOV [BP+SI+4660],AX            ; 89823412
 MOV [BP+SI+4660],BP            ; 89AA3412
 MOV [BP+SI+4660],AL            ; 88823412
 MOV [BP+SI+4660],DL            ; 88923412
 MOV AX,[BP+DI+0]               ; 8B03
 MOV BX,[BP+DI+0]               ; 8B1B
 MOV AL,[BP+DI+0]               ; 8A03
 MOV CH,[BP+DI+0]               ; 8A2B
 MOV [BP+DI+0],AX               ; 8903
 MOV [BP+DI+0],BP               ; 892B
 MOV [BP+DI+0],AL               ; 8803
 MOV [BP+DI+0],DL               ; 8813
 MOV AX,[BP+DI+1]               ; 8B4301
 MOV BX,[BP+DI+1]               ; 8B5B01
 MOV AL,[BP+DI+1]               ; 8A4301
 MOV CH,[BP+DI+1]               ; 8A6B01
 MOV [BP+DI+1],AX               ; 894301
 MOV [BP+DI+1],BP               ; 896B01
 MOV [BP+DI+1],AL               ; 884301
 MOV [BP+DI+1],DL               ; 885301
 MOV AX,[BP+DI-128]             ; 8B4380
 MOV BX,[BP+DI-128]             ; 8B5B80
 MOV AL,[BP+DI-128]             ; 8A4380
 MOV CH,[BP+DI-128]             ; 8A6B80
 MOV [BP+DI-128],AX             ; 894380
 MOV [BP+DI-128],BP             ; 896B80
 MOV [BP+DI-128],AL             ; 884380
 MOV [BP+DI-128],DL             ; 885380
 MOV AX,[BP+DI+127]             ; 8B437F
 MOV BX,[BP+DI+127]             ; 8B5B7F
 MOV AL,[BP+DI+127]             ; 8A437F
 MOV CH,[BP+DI+127]             ; 8A6B7F
 MOV [BP+DI+127],AX             ; 89437F
 MOV [BP+DI+127],BP             ; 896B7F
 MOV [BP+DI+127],AL             ; 88437F
 MOV [BP+DI+127],DL             ; 88537F
 MOV AX,[BP+DI+128]             ; 8B838000
 MOV BX,[BP+DI+128]             ; 8B9B8000
 MOV AL,[BP+DI+128]             ; 8A838000
 MOV CH,[BP+DI+128]             ; 8AAB8000
 MOV [BP+DI+128],AX             ; 89838000
 MOV [BP+DI+128],BP             ; 89AB8000
 MOV [BP+DI+128],AL             ; 88838000
 MOV [BP+DI+128],DL             ; 88938000
 MOV AX,[BP+DI-129]             ; 8B837FFF
 MOV BX,[BP+DI-129]             ; 8B9B7FFF
 MOV AL,[BP+DI-129]             ; 8A837FFF
 MOV CH,[BP+DI-129]             ; 8AAB7FFF
 MOV [BP+DI-129],AX             ; 89837FFF
 MOV [BP+DI-129],BP             ; 89AB7FFF
 MOV [BP+DI-129],AL             ; 88837FFF
 MOV [BP+DI-129],DL             ; 88937FFF
 MOV AX,[BP+DI+4660]            ; 8B833412
 MOV BX,[BP+DI+4660]            ; 8B9B3412
 MOV AL,[BP+DI+4660]            ; 8A833412
 MOV CH,[BP+DI+4660]            ; 8AAB3412
 MOV [BP+DI+4660],AX            ; 89833412
 MOV [BP+DI+4660],BP            ; 89AB3412
 MOV [BP+DI+4660],AL            ; 88833412
 MOV [BP+DI+4660],DL            ; 88933412
 MOV AX,[SI+0]                  ; 8B04
 MOV BX,[SI+0]                  ; 8B1C
 MOV AL,[SI+0]                  ; 8A04
 MOV CH,[SI+0]                  ; 8A2C
 MOV [SI+0],AX                  ; 8904
 MOV [SI+0],BP                  ; 892C
 MOV [SI+0],AL                  ; 8804
 MOV [SI+0],DL                  ; 8814
 MOV AX,[SI+1]                  ; 8B4401
 MOV BX,[SI+1]                  ; 8B5C01
 MOV AL,[SI+1]                  ; 8A4401
 MOV CH,[SI+1]                  ; 8A6C01
 MOV [SI+1],AX                  ; 894401
 MOV [SI+1],BP                  ; 896C01
 MOV [SI+1],AL                  ; 884401
 MOV [SI+1],DL                  ; 885401
 MOV AX,[SI-128]                ; 8B4480
 MOV BX,[SI-128]                ; 8B5C80
 MOV AL,[SI-128]                ; 8A4480
 MOV CH,[SI-128]                ; 8A6C80
 MOV [SI-128],AX                ; 894480
 MOV [SI-128],BP                ; 896C80
 MOV [SI-128],AL                ; 884480
 MOV [SI-128],DL                ; 885480
 MOV AX,[SI+127]                ; 8B447F
 MOV BX,[SI+127]                ; 8B5C7F
 MOV AL,[SI+127]                ; 8A447F
 MOV CH,[SI+127]                ; 8A6C7F
 MOV [SI+127],AX                ; 89447F
 MOV [SI+127],BP                ; 896C7F
 MOV [SI+127],AL                ; 88447F
 MOV [SI+127],DL                ; 88547F
 MOV AX,[SI+128]                ; 8B848000
 MOV BX,[SI+128]                ; 8B9C8000
 MOV AL,[SI+128]                ; 8A848000
 MOV CH,[SI+128]                ; 8AAC8000
 MOV [SI+128],AX                ; 89848000
 MOV [SI+128],BP                ; 89AC8000
 MOV [SI+128],AL                ; 88848000
 MOV [SI+128],DL                ; 88948000
 MOV AX,[SI-129]                ; 8B847FFF
 MOV BX,[SI-129]                ; 8B9C7FFF
 MOV AL,[SI-129]                ; 8A847FFF
 MOV CH,[SI-129]                ; 8AAC7FFF
 MOV [SI-129],AX                ; 89847FFF
 MOV [SI-129],BP                ; 89AC7FFF
 MOV [SI-129],AL                ; 88847FFF
 MOV [SI-129],DL                ; 88947FFF
 MOV AX,[SI+4660]               ; 8B843412
 MOV BX,[SI+4660]               ; 8B9C3412
 MOV AL,[SI+4660]               ; 8A843412
 MOV CH,[SI+4660]               ; 8AAC3412
 MOV [SI+4660],AX               ; 89843412
 MOV [SI+4660],BP               ; 89AC3412
 MOV [SI+4660],AL               ; 88843412
 MOV [SI+4660],DL               ; 88943412
 MOV AX,[DI+0]                  ; 8B05
 MOV BX,[DI+0]                  ; 8B1D
 MOV AL,[DI+0]                  ; 8A05
 MOV CH,[DI+0]                  ; 8A2D
 MOV [DI+0],AX                  ; 8905
 MOV [DI+0],BP                  ; 892D
 MOV [DI+0],AL                  ; 8805
 MOV [DI+0],DL                  ; 8815
 MOV AX,[DI+1]                  ; 8B4501
 MOV BX,[DI+1]                  ; 8B5D01
 MOV AL,[DI+1]                  ; 8A4501
 MOV CH,[DI+1]                  ; 8A6D01
 MOV [DI+1],AX                  ; 894501
 MOV [DI+1],BP                  ; 896D01
 MOV [DI+1],AL                  ; 884501
 MOV [DI+1],DL                  ; 885501
 MOV AX,[DI-128]                ; 8B4580
 MOV BX,[DI-128]                ; 8B5D80
 MOV AL,[DI-128]                ; 8A4580
 MOV CH,[DI-128]                ; 8A6D80
 MOV [DI-128],AX                ; 894580
 MOV [DI-128],BP                ; 896D80
 MOV [DI-128],AL                ; 884580
 MOV [DI-128],DL                ; 885580
 MOV AX,[DI+127]                ; 8B457F
 MOV BX,[DI+127]                ; 8B5D7F
 MOV AL,[DI+127]                ; 8A457F
 MOV CH,[DI+127]                ; 8A6D7F
 MOV [DI+127],AX                ; 89457F
 MOV [DI+127],BP                ; 896D7F
 MOV [DI+127],AL                ; 88457F
 MOV [DI+127],DL                ; 88557F
 MOV AX,[DI+128]                ; 8B858000
 MOV BX,[DI+128]                ; 8B9D8000
 MOV AL,[DI+128]                ; 8A858000
 MOV CH,[DI+128]                ; 8AAD8000
 MOV [DI+128],AX                ; 89858000
 MOV [DI+128],BP                ; 89AD8000
 MOV [DI+128],AL                ; 88858000
 MOV [DI+128],DL                ; 88958000
 MOV AX,[DI-129]                ; 8B857FFF
 MOV BX,[DI-129]                ; 8B9D7FFF
 MOV AL,[DI-129]                ; 8A857FFF
 MOV CH,[DI-129]                ; 8AAD7FFF
 MOV [DI-129],AX                ; 89857FFF
 MOV [DI-129],BP                ; 89AD7FFF
 MOV [DI-129],AL                ; 88857FFF
 MOV [DI-129],DL                ; 88957FFF
 MOV AX,[DI+4660]               ; 8B853412
 MOV BX,[DI+4660]               ; 8B9D3412
 MOV AL,[DI+4660]               ; 8A853412
 MOV CH,[DI+4660]               ; 8AAD3412
 MOV [DI+4660],AX               ; 89853412
 MOV [DI+4660],BP               ; 89AD3412
 MOV [DI+4660],AL               ; 88853412
 MOV [DI+4660],DL               ; 88953412
 MOV AX,[BP+0]                  ; 8B4600
 MOV BX,[BP+0]                  ; 8B5E00
 MOV AL,[BP+0]                  ; 8A4600
 MOV CH,[BP+0]                  ; 8A6E00
 MOV [BP+0],AX                  ; 894600
 MOV [BP+0],BP                  ; 896E00
 MOV [BP+0],AL                  ; 884600
 MOV [BP+0],DL                  ; 885600
 MOV AX,[BP+1]                  ; 8B4601
 MOV BX,[BP+1]                  ; 8B5E01
 MOV AL,[BP+1]                  ; 8A4601
 MOV CH,[BP+1]                  ; 8A6E01
 MOV [BP+1],AX                  ; 894601
 MOV [BP+1],BP                  ; 896E01
 MOV [BP+1],AL                  ; 884601
 MOV [BP+1],DL                  ; 885601
 MOV AX,[BP-128]                ; 8B4680
 MOV BX,[BP-128]                ; 8B5E80
 MOV AL,[BP-128]                ; 8A4680
 MOV CH,[BP-128]                ; 8A6E80
 MOV [BP-128],AX                ; 894680
 MOV [BP-128],BP                ; 896E80
 MOV [BP-128],AL                ; 884680
 MOV [BP-128],DL                ; 885680
 MOV AX,[BP+127]                ; 8B467F
 MOV BX,[BP+127]                ; 8B5E7F
 MOV AL,[BP+127]                ; 8A467F
 MOV CH,[BP+127]                ; 8A6E7F
 MOV [BP+127],AX                ; 89467F
 MOV [BP+127],BP                ; 896E7F
 MOV [BP+127],AL                ; 88467F
 MOV [BP+127],DL                ; 88567F
 MOV AX,[BP+128]                ; 8B868000
 MOV BX,[BP+128]                ; 8B9E8000
 MOV AL,[BP+128]                ; 8A868000
 MOV CH,[BP+128]                ; 8AAE8000
 MOV [BP+128],AX                ; 89868000
 MOV [BP+128],BP                ; 89AE8000
 MOV [BP+128],AL                ; 88868000
 MOV [BP+128],DL                ; 88968000
 MOV AX,[BP-129]                ; 8B867FFF
 MOV BX,[BP-129]                ; 8B9E7FFF
 MOV AL,[BP-129]                ; 8A867FFF
 MOV CH,[BP-129]                ; 8AAE7FFF
 MOV [BP-129],AX                ; 89867FFF
 MOV [BP-129],BP                ; 89AE7FFF
 MOV [BP-129],AL                ; 88867FFF
 MOV [BP-129],DL                ; 88967FFF
 MOV AX,[BP+4660]               ; 8B863412
 MOV BX,[BP+4660]               ; 8B9E3412
 MOV AL,[BP+4660]               ; 8A863412
 MOV CH,[BP+4660]               ; 8AAE3412
 MOV [BP+4660],AX               ; 89863412
 MOV [BP+4660],BP               ; 89AE3412
 MOV [BP+4660],AL               ; 88863412
 MOV [BP+4660],DL               ; 88963412
 MOV AX,[BX+0]                  ; 8B07
 MOV BX,[BX+0]                  ; 8B1F
 MOV AL,[BX+0]                  ; 8A07
 MOV CH,[BX+0]                  ; 8A2F
 MOV [BX+0],AX                  ; 8907
 MOV [BX+0],BP                  ; 892F
 MOV [BX+0],AL                  ; 8807
 MOV [BX+0],DL                  ; 8817
 MOV AX,[BX+1]                  ; 8B4701
 MOV BX,[BX+1]                  ; 8B5F01
 MOV AL,[BX+1]                  ; 8A4701
 MOV CH,[BX+1]                  ; 8A6F01
 MOV [BX+1],AX                  ; 894701
 MOV [BX+1],BP                  ; 896F01
 MOV [BX+1],AL                  ; 884701
 MOV [BX+1],DL                  ; 885701
 MOV AX,[BX-128]                ; 8B4780
 MOV BX,[BX-128]                ; 8B5F80
 MOV AL,[BX-128]                ; 8A4780
 MOV CH,[BX-128]                ; 8A6F80
 MOV [BX-128],AX                ; 894780
 MOV [BX-128],BP                ; 896F80
 MOV [BX-128],AL                ; 884780
 MOV [BX-128],DL                ; 885780
 MOV AX,[BX+127]                ; 8B477F
 MOV BX,[BX+127]                ; 8B5F7F
 MOV AL,[BX+127]                ; 8A477F
 MOV CH,[BX+127]                ; 8A6F7F
 MOV [BX+127],AX                ; 89477F
 MOV [BX+127],BP                ; 896F7F
 MOV [BX+127],AL                ; 88477F
 MOV [BX+127],DL                ; 88577F
 MOV AX,[BX+128]                ; 8B878000
 MOV BX,[BX+128]                ; 8B9F8000
 MOV AL,[BX+128]                ; 8A878000
 MOV CH,[BX+128]                ; 8AAF8000
 MOV [BX+128],AX                ; 89878000
 MOV [BX+128],BP                ; 89AF8000
 MOV [BX+128],AL                ; 88878000
 MOV [BX+128],DL                ; 88978000
 MOV AX,[BX-129]                ; 8B877FFF
 MOV BX,[BX-129]                ; 8B9F7FFF
 MOV AL,[BX-129]                ; 8A877FFF
 MOV CH,[BX-129]                ; 8AAF7FFF
 MOV [BX-129],AX                ; 89877FFF
 MOV [BX-129],BP                ; 89AF7FFF
 MOV [BX-129],AL                ; 88877FFF
 MOV [BX-129],DL                ; 88977FFF
 MOV AX,[BX+4660]               ; 8B873412
 MOV BX,[BX+4660]               ; 8B9F3412
 MOV AL,[BX+4660]               ; 8A873412
 MOV CH,[BX+4660]               ; 8AAF3412
 MOV [BX+4660],AX               ; 89873412
 MOV [BX+4660],BP               ; 89AF3412
 MOV [BX+4660],AL               ; 88873412
 MOV [BX+4660],DL               ; 88973412
 MOV AX,[BP-32768]              ; 8B860080
 MOV BX,[BP-32768]              ; 8B9E0080
 MOV AL,[BP-32768]              ; 8A860080
 MOV CH,[BP-32768]              ; 8AAE0080
 MOV [BP-32768],AX              ; 89860080
 MOV [BP-32768],BP              ; 89AE0080
 MOV [BP-32768],AL              ; 88860080
 MOV [BP-32768],DL              ; 88960080
 MOV AX,[0]                     ; A10000
 MOV BX,[0]                     ; 8B1E0000
 MOV AL,[0]                     ; A00000
 MOV CH,[0]                     ; 8A2E0000
 MOV [0],AX                     ; A30000
 MOV [0],BP                     ; 892E0000
 MOV [0],AL                     ; A20000
 MOV [0],DL                     ; 88160000
 MOV AX,[1234]                  ; A1D204
 MOV BX,[1234]                  ; 8B1ED204
 MOV AL,[1234]                  ; A0D204
 MOV CH,[1234]                  ; 8A2ED204
 MOV [1234],AX                  ; A3D204
 MOV [1234],BP                  ; 892ED204
 MOV [1234],AL                  ; A2D204
 MOV [1234],DL                  ; 8816D204
 MOV AX,[65535]                 ; A1FFFF
 MOV BX,[65535]                 ; 8B1EFFFF
 MOV AL,[65535]                 ; A0FFFF
 MOV CH,[65535]                 ; 8A2EFFFF
 MOV [65535],AX                 ; A3FFFF
 MOV [65535],BP                 ; 892EFFFF
 MOV [65535],AL                 ; A2FFFF
 MOV [65535],DL                 ; 8816FFFF
 MOV AX,[ES:BX]                 ; 268B07
 MOV BX,[ES:BX]                 ; 268B1F
 MOV AL,[ES:BX]                 ; 268A07
 MOV CH,[ES:BX]                 ; 268A2F
 MOV [ES:BX],AX                 ; 268907
 MOV [ES:BX],BP                 ; 26892F
 MOV [ES:BX],AL                 ; 268807
 MOV [ES:BX],DL                 ; 268817
 MOV AX,[ES:BP+DI+5]            ; 268B4305
 MOV BX,[ES:BP+DI+5]            ; 268B5B05
 MOV AL,[ES:BP+DI+5]            ; 268A4305
 MOV CH,[ES:BP+DI+5]            ; 268A6B05
 MOV [ES:BP+DI+5],AX            ; 26894305
 MOV [ES:BP+DI+5],BP            ; 26896B05
 MOV [ES:BP+DI+5],AL            ; 26884305
 MOV [ES:BP+DI+5],DL            ; 26885305
 MOV AX,[ES:4660]               ; 26A13412
 MOV BX,[ES:4660]               ; 268B1E3412
 MOV AL,[ES:4660]               ; 26A03412
 MOV CH,[ES:4660]               ; 268A2E3412
 MOV [ES:4660],AX               ; 26A33412
 MOV [ES:4660],BP               ; 26892E3412
 MOV [ES:4660],AL               ; 26A23412
 MOV [ES:4660],DL               ; 2688163412
 MOV AX,[CS:BX]                 ; 2E8B07
 MOV BX,[CS:BX]                 ; 2E8B1F
 MOV AL,[CS:BX]                 ; 2E8A07
 MOV CH,[CS:BX]                 ; 2E8A2F
 MOV [CS:BX],AX                 ; 2E8907
 MOV [CS:BX],BP                 ; 2E892F
 MOV [CS:BX],AL                 ; 2E8807
 MOV [CS:BX],DL                 ; 2E8817
 MOV AX,[CS:BP+DI+5]            ; 2E8B4305
 MOV BX,[CS:BP+DI+5]            ; 2E8B5B05
 MOV AL,[CS:BP+DI+5]            ; 2E8A4305
 MOV CH,[CS:BP+DI+5]            ; 2E8A6B05
 MOV [CS:BP+DI+5],AX            ; 2E894305
 MOV [CS:BP+DI+5],BP            ; 2E896B05
 MOV [CS:BP+DI+5],AL            ; 2E884305
 MOV [CS:BP+DI+5],DL            ; 2E885305
 MOV AX,[CS:4660]               ; 2EA13412
 MOV BX,[CS:4660]               ; 2E8B1E3412
 MOV AL,[CS:4660]               ; 2EA03412
 MOV CH,[CS:4660]               ; 2E8A2E3412
 MOV [CS:4660],AX               ; 2EA33412
 MOV [CS:4660],BP               ; 2E892E3412
 MOV [CS:4660],AL               ; 2EA23412
 MOV [CS:4660],DL               ; 2E88163412
 MOV AX,[SS:BX]                 ; 368B07
 MOV BX,[SS:BX]                 ; 368B1F
 MOV AL,[SS:BX]                 ; 368A07
 MOV CH,[SS:BX]                 ; 368A2F
 MOV [SS:BX],AX                 ; 368907
 MOV [SS:BX],BP                 ; 36892F
 MOV [SS:BX],AL                 ; 368807
 MOV [SS:BX],DL                 ; 368817
 MOV AX,[SS:BP+DI+5]            ; 368B4305
 MOV BX,[SS:BP+DI+5]            ; 368B5B05
 MOV AL,[SS:BP+DI+5]            ; 368A4305
 MOV CH,[SS:BP+DI+5]            ; 368A6B05
 MOV [SS:BP+DI+5],AX            ; 36894305
 MOV [SS:BP+DI+5],BP            ; 36896B05
 MOV [SS:BP+DI+5],AL            ; 36884305
 MOV [SS:BP+DI+5],DL            ; 36885305
 MOV AX,[SS:4660]               ; 36A13412
 MOV BX,[SS:4660]               ; 368B1E3412
 MOV AL,[SS:4660]               ; 36A03412
 MOV CH,[SS:4660]               ; 368A2E3412
 MOV [SS:4660],AX               ; 36A33412
 MOV [SS:4660],BP               ; 36892E3412
 MOV [SS:4660],AL               ; 36A23412
 MOV [SS:4660],DL               ; 3688163412
 MOV AX,[DS:BX]                 ; 3E8B07
 MOV BX,[DS:BX]                 ; 3E8B1F
 MOV AL,[DS:BX]                 ; 3E8A07
 MOV CH,[DS:BX]                 ; 3E8A2F
 MOV [DS:BX],AX                 ; 3E8907
 MOV [DS:BX],BP                 ; 3E892F
 MOV [DS:BX],AL                 ; 3E8807
 MOV [DS:BX],DL                 ; 3E8817
 MOV AX,[DS:BP+DI+5]            ; 3E8B4305
 MOV BX,[DS:BP+DI+5]            ; 3E8B5B05
 MOV AL,[DS:BP+DI+5]            ; 3E8A4305
 MOV CH,[DS:BP+DI+5]            ; 3E8A6B05
 MOV [DS:BP+DI+5],AX            ; 3E894305
 MOV [DS:BP+DI+5],BP            ; 3E896B05
 MOV [DS:BP+DI+5],AL            ; 3E884305
 MOV [DS:BP+DI+5],DL            ; 3E885305
 MOV AX,[DS:4660]               ; 3EA13412
 MOV BX,[DS:4660]               ; 3E8B1E3412
 MOV AL,[DS:4660]               ; 3EA03412
 MOV CH,[DS:4660]               ; 3E8A2E3412
 MOV [DS:4660],AX               ; 3EA33412
 MOV [DS:4660],BP               ; 3E892E3412
 MOV [DS:4660],AL               ; 3EA23412
 MOV [DS:4660],DL               ; 3E88163412
 MOV AL,AL                      ; 88C0
 MOV AL,CL                      ; 88C8
 MOV AL,DL                      ; 88D0
 MOV AL,BL                      ; 88D8
 MOV AL,AH                      ; 88E0
 MOV AL,CH                      ; 88E8
 MOV AL,DH                      ; 88F0
 MOV AL,BH                      ; 88F8
 MOV AL,0                       ; B000
 MOV AL,1                       ; B001
 MOV AL,127                     ; B07F
 MOV AL,128                     ; B080
 MOV AL,255                     ; B0FF
 MOV AL,-1                      ; B0FF
 MOV AL,-128                    ; B080
 MOV CL,AL                      ; 88C1
 MOV CL,CL                      ; 88C9
 MOV CL,DL                      ; 88D1
 MOV CL,BL                      ; 88D9
 MOV CL,AH                      ; 88E1
 MOV CL,CH                      ; 88E9
 MOV CL,DH                      ; 88F1
 MOV CL,BH                      ; 88F9
 MOV CL,0                       ; B100
 MOV CL,1                       ; B101
 MOV CL,127                     ; B17F
 MOV CL,128                     ; B180
 MOV CL,255                     ; B1FF
 MOV CL,-1                      ; B1FF
 MOV CL,-128                    ; B180
 MOV DL,AL                      ; 88C2
 MOV DL,CL                      ; 88CA
 MOV DL,DL                      ; 88D2
 MOV DL,BL                      ; 88DA
 MOV DL,AH                      ; 88E2
 MOV DL,CH                      ; 88EA
 MOV DL,DH                      ; 88F2
 MOV DL,BH                      ; 88FA
 MOV DL,0                       ; B200
 MOV DL,1                       ; B201
 MOV DL,127                     ; B27F
 MOV DL,128                     ; B280
 MOV DL,255                     ; B2FF
 MOV DL,-1                      ; B2FF
 MOV DL,-128                    ; B280
 MOV BL,AL                      ; 88C3
 MOV BL,CL                      ; 88CB
 MOV BL,DL                      ; 88D3
 MOV BL,BL                      ; 88DB
 MOV BL,AH                      ; 88E3
 MOV BL,CH                      ; 88EB
 MOV BL,DH                      ; 88F3
 MOV BL,BH                      ; 88FB
 MOV BL,0                       ; B300
 MOV BL,1                       ; B301
 MOV BL,127                     ; B37F
 MOV BL,128                     ; B380
 MOV BL,255                     ; B3FF
 MOV BL,-1                      ; B3FF
 MOV BL,-128                    ; B380
 MOV AH,AL                      ; 88C4
 MOV AH,CL                      ; 88CC
 MOV AH,DL                      ; 88D4
 MOV AH,BL                      ; 88DC
 MOV AH,AH                      ; 88E4
 MOV AH,CH                      ; 88EC
 MOV AH,DH                      ; 88F4
 MOV AH,BH                      ; 88FC
 MOV AH,0                       ; B400
 MOV AH,1                       ; B401
 MOV AH,127                     ; B47F
 MOV AH,128                     ; B480
 MOV AH,255                     ; B4FF
 MOV AH,-1                      ; B4FF
 MOV AH,-128                    ; B480
 MOV CH,AL                      ; 88C5
 MOV CH,CL                      ; 88CD
 MOV CH,DL                      ; 88D5
 MOV CH,BL                      ; 88DD
 MOV CH,AH                      ; 88E5
 MOV CH,CH                      ; 88ED
 MOV CH,DH                      ; 88F5
 MOV CH,BH                      ; 88FD
 MOV CH,0                       ; B500
 MOV CH,1                       ; B501
 MOV CH,127                     ; B57F
 MOV CH,128                     ; B580
 MOV CH,255                     ; B5FF
 MOV CH,-1                      ; B5FF
 MOV CH,-128                    ; B580
 MOV DH,AL                      ; 88C6
 MOV DH,CL                      ; 88CE
 MOV DH,DL                      ; 88D6
 MOV DH,BL                      ; 88DE
 MOV DH,AH                      ; 88E6
 MOV DH,CH                      ; 88EE
 MOV DH,DH                      ; 88F6
 MOV DH,BH                      ; 88FE
 MOV DH,0                       ; B600
 MOV DH,1                       ; B601
 MOV DH,127                     ; B67F
 MOV DH,128                     ; B680
 MOV DH,255                     ; B6FF
 MOV DH,-1                      ; B6FF
 MOV DH,-128                    ; B680
 MOV BH,AL                      ; 88C7
 MOV BH,CL                      ; 88CF
 MOV BH,DL                      ; 88D7
 MOV BH,BL                      ; 88DF
 MOV BH,AH                      ; 88E7
 MOV BH,CH                      ; 88EF
 MOV BH,DH                      ; 88F7
 MOV BH,BH                      ; 88FF
 MOV BH,0                       ; B700
 MOV BH,1                       ; B701
 MOV BH,127                     ; B77F
 MOV BH,128                     ; B780
 MOV BH,255                     ; B7FF
 MOV BH,-1                      ; B7FF
 MOV BH,-128                    ; B780
 MOV AX,AX                      ; 89C0
 MOV AX,CX                      ; 89C8
 MOV AX,DX                      ; 89D0
 MOV AX,BX                      ; 89D8
 MOV AX,SP                      ; 89E0
 MOV AX,BP                      ; 89E8
 MOV AX,SI                      ; 89F0
 MOV AX,DI                      ; 89F8
 MOV AX,ES                      ; 8CC0
 MOV AX,CS                      ; 8CC8
 MOV AX,SS                      ; 8CD0
 MOV AX,DS                      ; 8CD8
 MOV AX,0                       ; B80000
 MOV AX,1                       ; B80100
 MOV AX,127                     ; B87F00
 MOV AX,128                     ; B88000
 MOV AX,-128                    ; B880FF
 MOV AX,-129                    ; B87FFF
 MOV AX,255                     ; B8FF00
 MOV AX,4660                    ; B83412
 MOV AX,65408                   ; B880FF
 MOV AX,65535                   ; B8FFFF
 MOV AX,-1                      ; B8FFFF
 MOV AX,-32768                  ; B80080
 MOV CX,AX                      ; 89C1
 MOV CX,CX                      ; 89C9
 MOV CX,DX                      ; 89D1
 MOV CX,BX                      ; 89D9
 MOV CX,SP                      ; 89E1
 MOV CX,BP                      ; 89E9
 MOV CX,SI                      ; 89F1
 MOV CX,DI                      ; 89F9
 MOV CX,ES                      ; 8CC1
 MOV CX,CS                      ; 8CC9
 MOV CX,SS                      ; 8CD1
 MOV CX,DS                      ; 8CD9
 MOV CX,0                       ; B90000
 MOV CX,1                       ; B90100
 MOV CX,127                     ; B97F00
 MOV CX,128                     ; B98000
 MOV CX,-128                    ; B980FF
 MOV CX,-129                    ; B97FFF
 MOV CX,255                     ; B9FF00
 MOV CX,4660                    ; B93412
 MOV CX,65408                   ; B980FF
 MOV CX,65535                   ; B9FFFF
 MOV CX,-1                      ; B9FFFF
 MOV CX,-32768                  ; B90080
 MOV DX,AX                      ; 89C2
 MOV DX,CX                      ; 89CA
 MOV DX,DX                      ; 89D2
 MOV DX,BX                      ; 89DA
 MOV DX,SP                      ; 89E2
 MOV DX,BP                      ; 89EA
 MOV DX,SI                      ; 89F2
 MOV DX,DI                      ; 89FA
 MOV DX,ES                      ; 8CC2
 MOV DX,CS                      ; 8CCA
 MOV DX,SS                      ; 8CD2
 MOV DX,DS                      ; 8CDA
 MOV DX,0                       ; BA0000
 MOV DX,1                       ; BA0100
 MOV DX,127                     ; BA7F00
 MOV DX,128                     ; BA8000
 MOV DX,-128                    ; BA80FF
 MOV DX,-129                    ; BA7FFF
 MOV DX,255                     ; BAFF00
 MOV DX,4660                    ; BA3412
 MOV DX,65408                   ; BA80FF
 MOV DX,65535                   ; BAFFFF
 MOV DX,-1                      ; BAFFFF
 MOV DX,-32768                  ; BA0080
 MOV BX,AX                      ; 89C3
 MOV BX,CX                      ; 89CB
 MOV BX,DX                      ; 89D3
 MOV BX,BX                      ; 89DB
 MOV BX,SP                      ; 89E3
 MOV BX,BP                      ; 89EB
 MOV BX,SI                      ; 89F3
 MOV BX,DI                      ; 89FB
 MOV BX,ES                      ; 8CC3
 MOV BX,CS                      ; 8CCB
 MOV BX,SS                      ; 8CD3
 MOV BX,DS                      ; 8CDB
 MOV BX,0                       ; BB0000
 MOV BX,1                       ; BB0100
 MOV BX,127                     ; BB7F00
 MOV BX,128                     ; BB8000
 MOV BX,-128                    ; BB80FF
 MOV BX,-129                    ; BB7FFF
 MOV BX,255                     ; BBFF00
 MOV BX,4660                    ; BB3412
 MOV BX,65408                   ; BB80FF
 MOV BX,65535                   ; BBFFFF
 MOV BX,-1                      ; BBFFFF
 MOV BX,-32768                  ; BB0080
 MOV SP,AX                      ; 89C4
 MOV SP,CX                      ; 89CC
 MOV SP,DX                      ; 89D4
 MOV SP,BX                      ; 89DC
 MOV SP,SP                      ; 89E4
 MOV SP,BP                      ; 89EC
 MOV SP,SI                      ; 89F4
 MOV SP,DI                      ; 89FC
 MOV SP,ES                      ; 8CC4
 MOV SP,CS                      ; 8CCC
 MOV SP,SS                      ; 8CD4
 MOV SP,DS                      ; 8CDC
 MOV SP,0                       ; BC0000
 MOV SP,1                       ; BC0100
 MOV SP,127                     ; BC7F00
 MOV SP,128                     ; BC8000
 MOV SP,-128                    ; BC80FF
 MOV SP,-129                    ; BC7FFF
 MOV SP,255                     ; BCFF00
 MOV SP,4660                    ; BC3412
 MOV SP,65408                   ; BC80FF
 MOV SP,65535                   ; BCFFFF
 MOV SP,-1                      ; BCFFFF
 MOV SP,-32768                  ; BC0080
 MOV BP,AX                      ; 89C5
 MOV BP,CX                      ; 89CD
 MOV BP,DX                      ; 89D5
 MOV BP,BX                      ; 89DD
 MOV BP,SP                      ; 89E5
 MOV BP,BP                      ; 89ED
 MOV BP,SI                      ; 89F5
 MOV BP,DI                      ; 89FD
 MOV BP,ES                      ; 8CC5
 MOV BP,CS                      ; 8CCD
 MOV BP,SS                      ; 8CD5
 MOV BP,DS                      ; 8CDD
 MOV BP,0                       ; BD0000
 MOV BP,1                       ; BD0100
 MOV BP,127                     ; BD7F00
 MOV BP,128                     ; BD8000
 MOV BP,-128                    ; BD80FF
 MOV BP,-129                    ; BD7FFF
 MOV BP,255                     ; BDFF00
 MOV BP,4660                    ; BD3412
 MOV BP,65408                   ; BD80FF
 MOV BP,65535                   ; BDFFFF
 MOV BP,-1                      ; BDFFFF
 MOV BP,-32768                  ; BD0080
 MOV SI,AX                      ; 89C6
 MOV SI,CX                      ; 89CE
 MOV SI,DX                      ; 89D6
 MOV SI,BX                      ; 89DE
 MOV SI,SP                      ; 89E6
 MOV SI,BP                      ; 89EE
 MOV SI,SI                      ; 89F6
 MOV SI,DI                      ; 89FE
 MOV SI,ES                      ; 8CC6
 MOV SI,CS                      ; 8CCE
 MOV SI,SS                      ; 8CD6
 MOV SI,DS                      ; 8CDE
 MOV SI,0                       ; BE0000
 MOV SI,1                       ; BE0100
 MOV SI,127                     ; BE7F00
 MOV SI,128                     ; BE8000
 MOV SI,-128                    ; BE80FF
 MOV SI,-129                    ; BE7FFF
 MOV SI,255                     ; BEFF00
 MOV SI,4660                    ; BE3412
 MOV SI,65408                   ; BE80FF
 MOV SI,65535                   ; BEFFFF
 MOV SI,-1                      ; BEFFFF
 MOV SI,-32768                  ; BE0080
 MOV DI,AX                      ; 89C7
 MOV DI,CX                      ; 89CF
 MOV DI,DX                      ; 89D7
 MOV DI,BX                      ; 89DF
 MOV DI,SP                      ; 89E7
 MOV DI,BP                      ; 89EF
 MOV DI,SI                      ; 89F7
 MOV DI,DI                      ; 89FF
 MOV DI,ES                      ; 8CC7
 MOV DI,CS                      ; 8CCF
 MOV DI,SS                      ; 8CD7
 MOV DI,DS                      ; 8CDF
 MOV DI,0                       ; BF0000
 MOV DI,1                       ; BF0100
 MOV DI,127                     ; BF7F00
 MOV DI,128                     ; BF8000
 MOV DI,-128                    ; BF80FF
 MOV DI,-129                    ; BF7FFF
 MOV DI,255                     ; BFFF00
 MOV DI,4660                    ; BF3412
 MOV DI,65408                   ; BF80FF
 MOV DI,65535                   ; BFFFFF
 MOV DI,-1                      ; BFFFFF
 MOV DI,-32768                  ; BF0080
 MOV ES,AX                      ; 8EC0
 MOV ES,CX                      ; 8EC1
 MOV ES,DX                      ; 8EC2
 MOV ES,BX                      ; 8EC3
 MOV ES,SP                      ; 8EC4
 MOV ES,BP                      ; 8EC5
 MOV ES,SI                      ; 8EC6
 MOV ES,DI                      ; 8EC7
 MOV ES,[BX+SI]                 ; 8E00
 MOV ES,[BP]                    ; 8E4600
 MOV ES,[DI+5]                  ; 8E4505
 MOV ES,[BX+DI-300]             ; 8E81D4FE
 MOV ES,[4660]                  ; 8E063412
 MOV ES,[ES:BX+SI+1]            ; 268E4001
 MOV SS,AX                      ; 8ED0
 MOV SS,CX                      ; 8ED1
 MOV SS,DX                      ; 8ED2
 MOV SS,BX                      ; 8ED3
 MOV SS,SP                      ; 8ED4
 MOV SS,BP                      ; 8ED5
 MOV SS,SI                      ; 8ED6
 MOV SS,DI                      ; 8ED7
 MOV SS,[BX+SI]                 ; 8E10
 MOV SS,[BP]                    ; 8E5600
 MOV SS,[DI+5]                  ; 8E5505
 MOV SS,[BX+DI-300]             ; 8E91D4FE
 MOV SS,[4660]                  ; 8E163412
 MOV SS,[ES:BX+SI+1]            ; 268E5001
 MOV DS,AX                      ; 8ED8
 MOV DS,CX                      ; 8ED9
 MOV DS,DX                      ; 8EDA
 MOV DS,BX                      ; 8EDB
 MOV DS,SP                      ; 8EDC
 MOV DS,BP                      ; 8EDD
 MOV DS,SI                      ; 8EDE
 MOV DS,DI                      ; 8EDF
 MOV DS,[BX+SI]                 ; 8E18
 MOV DS,[BP]                    ; 8E5E00
 MOV DS,[DI+5]                  ; 8E5D05
 MOV DS,[BX+DI-300]             ; 8E99D4FE
 MOV DS,[4660]                  ; 8E1E3412
 MOV DS,[ES:BX+SI+1]            ; 268E5801
 MOV [BX+SI],ES                 ; 8C00
 MOV [BX+SI],CS                 ; 8C08
 MOV [BX+SI],SS                 ; 8C10
 MOV [BX+SI],DS                 ; 8C18
 MOV BYTE [BX+SI],0             ; C60000
 MOV BYTE [BX+SI],255           ; C600FF
 MOV BYTE [BX+SI],-1            ; C600FF
 MOV WORD [BX+SI],0             ; C7000000
 MOV WORD [BX+SI],1             ; C7000100
 MOV WORD [BX+SI],65535         ; C700FFFF
 MOV WORD [BX+SI],-1            ; C700FFFF
 MOV WORD [BX+SI],ES            ; 8C00
 MOV BYTE [BX+SI],AL            ; 8800
 MOV WORD [BX+SI],AX            ; 8900
 MOV AL,BYTE [BX+SI]            ; 8A00
 MOV SI,WORD [BX+SI]            ; 8B30
 MOV AX,WORD [BX+SI]            ; 8B00
 MOV [BP],ES                    ; 8C4600
 MOV [BP],CS                    ; 8C4E00
 MOV [BP],SS                    ; 8C5600
 MOV [BP],DS                    ; 8C5E00
 MOV BYTE [BP],0                ; C6460000
 MOV BYTE [BP],255              ; C64600FF
 MOV BYTE [BP],-1               ; C64600FF
 MOV WORD [BP],0                ; C746000000
 MOV WORD [BP],1                ; C746000100
 MOV WORD [BP],65535            ; C74600FFFF
 MOV WORD [BP],-1               ; C74600FFFF
 MOV WORD [BP],ES               ; 8C4600
 MOV BYTE [BP],AL               ; 884600
 MOV WORD [BP],AX               ; 894600
 MOV AL,BYTE [BP]               ; 8A4600
 MOV SI,WORD [BP]               ; 8B7600
 MOV AX,WORD [BP]               ; 8B4600
 MOV [DI+5],ES                  ; 8C4505
 MOV [DI+5],CS                  ; 8C4D05
 MOV [DI+5],SS                  ; 8C5505
 MOV [DI+5],DS                  ; 8C5D05
 MOV BYTE [DI+5],0              ; C6450500
 MOV BYTE [DI+5],255            ; C64505FF
 MOV BYTE [DI+5],-1             ; C64505FF
 MOV WORD [DI+5],0              ; C745050000
 MOV WORD [DI+5],1              ; C745050100
 MOV WORD [DI+5],65535          ; C74505FFFF
 MOV WORD [DI+5],-1             ; C74505FFFF
 MOV WORD [DI+5],ES             ; 8C4505
 MOV BYTE [DI+5],AL             ; 884505
 MOV WORD [DI+5],AX             ; 894505
 MOV AL,BYTE [DI+5]             ; 8A4505
 MOV SI,WORD [DI+5]             ; 8B7505
 MOV AX,WORD [DI+5]             ; 8B4505
 MOV [BX+DI-300],ES             ; 8C81D4FE
 MOV [BX+DI-300],CS             ; 8C89D4FE
 MOV [BX+DI-300],SS             ; 8C91D4FE
 MOV [BX+DI-300],DS             ; 8C99D4FE
 MOV BYTE [BX+DI-300],0         ; C681D4FE00
 MOV BYTE [BX+DI-300],255       ; C681D4FEFF
 MOV BYTE [BX+DI-300],-1        ; C681D4FEFF
 MOV WORD [BX+DI-300],0         ; C781D4FE0000
 MOV WORD [BX+DI-300],1         ; C781D4FE0100
 MOV WORD [BX+DI-300],65535     ; C781D4FEFFFF
 MOV WORD [BX+DI-300],-1        ; C781D4FEFFFF
 MOV WORD [BX+DI-300],ES        ; 8C81D4FE
 MOV BYTE [BX+DI-300],AL        ; 8881D4FE
 MOV WORD [BX+DI-300],AX        ; 8981D4FE
 MOV AL,BYTE [BX+DI-300]        ; 8A81D4FE
 MOV SI,WORD [BX+DI-300]        ; 8BB1D4FE
 MOV AX,WORD [BX+DI-300]        ; 8B81D4FE
 MOV [4660],ES                  ; 8C063412
 MOV [4660],CS                  ; 8C0E3412
 MOV [4660],SS                  ; 8C163412
 MOV [4660],DS                  ; 8C1E3412
 MOV BYTE [4660],0              ; C606341200
 MOV BYTE [4660],255            ; C6063412FF
 MOV BYTE [4660],-1             ; C6063412FF
 MOV WORD [4660],0              ; C70634120000
 MOV WORD [4660],1              ; C70634120100
 MOV WORD [4660],65535          ; C7063412FFFF
 MOV WORD [4660],-1             ; C7063412FFFF
 MOV WORD [4660],ES             ; 8C063412
 MOV BYTE [4660],AL             ; A23412
 MOV WORD [4660],AX             ; A33412
 MOV AL,BYTE [4660]             ; A03412
 MOV SI,WORD [4660]             ; 8B363412
 MOV AX,WORD [4660]             ; A13412
 MOV [ES:BX+SI+1],ES            ; 268C4001
 MOV [ES:BX+SI+1],CS            ; 268C4801
 MOV [ES:BX+SI+1],SS            ; 268C5001
 MOV [ES:BX+SI+1],DS            ; 268C5801
 MOV BYTE [ES:BX+SI+1],0        ; 26C6400100
 MOV BYTE [ES:BX+SI+1],255      ; 26C64001FF
 MOV BYTE [ES:BX+SI+1],-1       ; 26C64001FF
 MOV WORD [ES:BX+SI+1],0        ; 26C740010000
 MOV WORD [ES:BX+SI+1],1        ; 26C740010100
 MOV WORD [ES:BX+SI+1],65535    ; 26C74001FFFF
 MOV WORD [ES:BX+SI+1],-1       ; 26C74001FFFF
 MOV WORD [ES:BX+SI+1],ES       ; 268C4001
 MOV BYTE [ES:BX+SI+1],AL       ; 26884001
 MOV WORD [ES:BX+SI+1],AX       ; 26894001
 MOV AL,BYTE [ES:BX+SI+1]       ; 268A4001
 MOV SI,WORD [ES:BX+SI+1]       ; 268B7001
 MOV AX,WORD [ES:BX+SI+1]       ; 268B4001
 TEST AL,AL                     ; 84C0
 TEST AL,CL                     ; 84C8
 TEST AL,DL                     ; 84D0
 TEST AL,BL                     ; 84D8
 TEST AL,AH                     ; 84E0
 TEST AL,CH                     ; 84E8
 TEST AL,DH                     ; 84F0
 TEST AL,BH                     ; 84F8
 TEST CL,AL                     ; 84C1
 TEST CL,CL                     ; 84C9
 TEST CL,DL                     ; 84D1
 TEST CL,BL                     ; 84D9
 TEST CL,AH                     ; 84E1
 TEST CL,CH                     ; 84E9
 TEST CL,DH                     ; 84F1
 TEST CL,BH                     ; 84F9
 TEST DL,AL                     ; 84C2
 TEST DL,CL                     ; 84CA
 TEST DL,DL                     ; 84D2
 TEST DL,BL                     ; 84DA
 TEST DL,AH                     ; 84E2
 TEST DL,CH                     ; 84EA
 TEST DL,DH                     ; 84F2
 TEST DL,BH                     ; 84FA
 TEST BL,AL                     ; 84C3
 TEST BL,CL                     ; 84CB
 TEST BL,DL                     ; 84D3
 TEST BL,BL                     ; 84DB
 TEST BL,AH                     ; 84E3
 TEST BL,CH                     ; 84EB
 TEST BL,DH                     ; 84F3
 TEST BL,BH                     ; 84FB
 TEST AH,AL                     ; 84C4
 TEST AH,CL                     ; 84CC
 TEST AH,DL                     ; 84D4
 TEST AH,BL                     ; 84DC
 TEST AH,AH                     ; 84E4
 TEST AH,CH                     ; 84EC
 TEST AH,DH                     ; 84F4
 TEST AH,BH                     ; 84FC
 TEST CH,AL                     ; 84C5
 TEST CH,CL                     ; 84CD
 TEST CH,DL                     ; 84D5
 TEST CH,BL                     ; 84DD
 TEST CH,AH                     ; 84E5
 TEST CH,CH                     ; 84ED
 TEST CH,DH                     ; 84F5
 TEST CH,BH                     ; 84FD
 TEST DH,AL                     ; 84C6
 TEST DH,CL                     ; 84CE
 TEST DH,DL                     ; 84D6
 TEST DH,BL                     ; 84DE
 TEST DH,AH                     ; 84E6
 TEST DH,CH                     ; 84EE
 TEST DH,DH                     ; 84F6
 TEST DH,BH                     ; 84FE
 TEST BH,AL                     ; 84C7
 TEST BH,CL                     ; 84CF
 TEST BH,DL                     ; 84D7
 TEST BH,BL                     ; 84DF
 TEST BH,AH                     ; 84E7
 TEST BH,CH                     ; 84EF
 TEST BH,DH                     ; 84F7
 TEST BH,BH                     ; 84FF
 TEST AX,AX                     ; 85C0
 TEST AX,CX                     ; 85C8
 TEST AX,DX                     ; 85D0
 TEST AX,BX                     ; 85D8
 TEST AX,SP                     ; 85E0
 TEST AX,BP                     ; 85E8
 TEST AX,SI                     ; 85F0
 TEST AX,DI                     ; 85F8
 TEST CX,AX                     ; 85C1
 TEST CX,CX                     ; 85C9
 TEST CX,DX                     ; 85D1
 TEST CX,BX                     ; 85D9
 TEST CX,SP                     ; 85E1
 TEST CX,BP                     ; 85E9
 TEST CX,SI                     ; 85F1
 TEST CX,DI                     ; 85F9
 TEST DX,AX                     ; 85C2
 TEST DX,CX                     ; 85CA
 TEST DX,DX                     ; 85D2
 TEST DX,BX                     ; 85DA
 TEST DX,SP                     ; 85E2
 TEST DX,BP                     ; 85EA
 TEST DX,SI                     ; 85F2
 TEST DX,DI                     ; 85FA
 TEST BX,AX                     ; 85C3
 TEST BX,CX                     ; 85CB
 TEST BX,DX                     ; 85D3
 TEST BX,BX                     ; 85DB
 TEST BX,SP                     ; 85E3
 TEST BX,BP                     ; 85EB
 TEST BX,SI                     ; 85F3
 TEST BX,DI                     ; 85FB
 TEST SP,AX                     ; 85C4
 TEST SP,CX                     ; 85CC
 TEST SP,DX                     ; 85D4
 TEST SP,BX                     ; 85DC
 TEST SP,SP                     ; 85E4
 TEST SP,BP                     ; 85EC
 TEST SP,SI                     ; 85F4
 TEST SP,DI                     ; 85FC
 TEST BP,AX                     ; 85C5
 TEST BP,CX                     ; 85CD
 TEST BP,DX                     ; 85D5
 TEST BP,BX                     ; 85DD
 TEST BP,SP                     ; 85E5
 TEST BP,BP                     ; 85ED
 TEST BP,SI                     ; 85F5
 TEST BP,DI                     ; 85FD
 TEST SI,AX                     ; 85C6
 TEST SI,CX                     ; 85CE
 TEST SI,DX                     ; 85D6
 TEST SI,BX                     ; 85DE
 TEST SI,SP                     ; 85E6
 TEST SI,BP                     ; 85EE
 TEST SI,SI                     ; 85F6
 TEST SI,DI                     ; 85FE
 TEST DI,AX                     ; 85C7
 TEST DI,CX                     ; 85CF
 TEST DI,DX                     ; 85D7
 TEST DI,BX                     ; 85DF
 TEST DI,SP                     ; 85E7
 TEST DI,BP                     ; 85EF
 TEST DI,SI                     ; 85F7
 TEST DI,DI                     ; 85FF
 TEST AL,[BX+SI]                ; 8400
 TEST BH,[BX+SI]                ; 8438
 TEST AX,[BX+SI]                ; 8500
 TEST SI,[BX+SI]                ; 8530
 TEST [BX+SI],CL                ; 8408
 TEST [BX+SI],BH                ; 8438
 TEST [BX+SI],AX                ; 8500
 TEST [BX+SI],SP                ; 8520
 TEST BYTE [BX+SI],DL           ; 8410
 TEST WORD [BX+SI],DX           ; 8510
 TEST AL,[BP]                   ; 844600
 TEST BH,[BP]                   ; 847E00
 TEST AX,[BP]                   ; 854600
 TEST SI,[BP]                   ; 857600
 TEST [BP],CL                   ; 844E00
 TEST [BP],BH                   ; 847E00
 TEST [BP],AX                   ; 854600
 TEST [BP],SP                   ; 856600
 TEST BYTE [BP],DL              ; 845600
 TEST WORD [BP],DX              ; 855600
 TEST AL,[DI+5]                 ; 844505
 TEST BH,[DI+5]                 ; 847D05
 TEST AX,[DI+5]                 ; 854505
 TEST SI,[DI+5]                 ; 857505
 TEST [DI+5],CL                 ; 844D05
 TEST [DI+5],BH                 ; 847D05
 TEST [DI+5],AX                 ; 854505
 TEST [DI+5],SP                 ; 856505
 TEST BYTE [DI+5],DL            ; 845505
 TEST WORD [DI+5],DX            ; 855505
 TEST AL,[BX+DI-300]            ; 8481D4FE
 TEST BH,[BX+DI-300]            ; 84B9D4FE
 TEST AX,[BX+DI-300]            ; 8581D4FE
 TEST SI,[BX+DI-300]            ; 85B1D4FE
 TEST [BX+DI-300],CL            ; 8489D4FE
 TEST [BX+DI-300],BH            ; 84B9D4FE
 TEST [BX+DI-300],AX            ; 8581D4FE
 TEST [BX+DI-300],SP            ; 85A1D4FE
 TEST BYTE [BX+DI-300],DL       ; 8491D4FE
 TEST WORD [BX+DI-300],DX       ; 8591D4FE
 TEST AL,[4660]                 ; 84063412
 TEST BH,[4660]                 ; 843E3412
 TEST AX,[4660]                 ; 85063412
 TEST SI,[4660]                 ; 85363412
 TEST [4660],CL                 ; 840E3412
 TEST [4660],BH                 ; 843E3412
 TEST [4660],AX                 ; 85063412
 TEST [4660],SP                 ; 85263412
 TEST BYTE [4660],DL            ; 84163412
 TEST WORD [4660],DX            ; 85163412
 TEST AL,[ES:BX+SI+1]           ; 26844001
 TEST BH,[ES:BX+SI+1]           ; 26847801
 TEST AX,[ES:BX+SI+1]           ; 26854001
 TEST SI,[ES:BX+SI+1]           ; 26857001
 TEST [ES:BX+SI+1],CL           ; 26844801
 TEST [ES:BX+SI+1],BH           ; 26847801
 TEST [ES:BX+SI+1],AX           ; 26854001
 TEST [ES:BX+SI+1],SP           ; 26856001
 TEST BYTE [ES:BX+SI+1],DL      ; 26845001
 TEST WORD [ES:BX+SI+1],DX      ; 26855001
 XCHG AL,AL                     ; 86C0
 XCHG AL,CL                     ; 86C1
 XCHG AL,DL                     ; 86C2
 XCHG AL,BL                     ; 86C3
 XCHG AL,AH                     ; 86C4
 XCHG AL,CH                     ; 86C5
 XCHG AL,DH                     ; 86C6
 XCHG AL,BH                     ; 86C7
 XCHG CL,AL                     ; 86C8
 XCHG CL,CL                     ; 86C9
 XCHG CL,DL                     ; 86CA
 XCHG CL,BL                     ; 86CB
 XCHG CL,AH                     ; 86CC
 XCHG CL,CH                     ; 86CD
 XCHG CL,DH                     ; 86CE
 XCHG CL,BH                     ; 86CF
 XCHG DL,AL                     ; 86D0
 XCHG DL,CL                     ; 86D1
 XCHG DL,DL                     ; 86D2
 XCHG DL,BL                     ; 86D3
 XCHG DL,AH                     ; 86D4
 XCHG DL,CH                     ; 86D5
 XCHG DL,DH                     ; 86D6
 XCHG DL,BH                     ; 86D7
 XCHG BL,AL                     ; 86D8
 XCHG BL,CL                     ; 86D9
 XCHG BL,DL                     ; 86DA
 XCHG BL,BL                     ; 86DB
 XCHG BL,AH                     ; 86DC
 XCHG BL,CH                     ; 86DD
 XCHG BL,DH                     ; 86DE
 XCHG BL,BH                     ; 86DF
 XCHG AH,AL                     ; 86E0
 XCHG AH,CL                     ; 86E1
 XCHG AH,DL                     ; 86E2
 XCHG AH,BL                     ; 86E3
 XCHG AH,AH                     ; 86E4
 XCHG AH,CH                     ; 86E5
 XCHG AH,DH                     ; 86E6
 XCHG AH,BH                     ; 86E7
 XCHG CH,AL                     ; 86E8
 XCHG CH,CL                     ; 86E9
 XCHG CH,DL                     ; 86EA
 XCHG CH,BL                     ; 86EB
 XCHG CH,AH                     ; 86EC
 XCHG CH,CH                     ; 86ED
 XCHG CH,DH                     ; 86EE
 XCHG CH,BH                     ; 86EF
 XCHG DH,AL                     ; 86F0
 XCHG DH,CL                     ; 86F1
 XCHG DH,DL                     ; 86F2
 XCHG DH,BL                     ; 86F3
 XCHG DH,AH                     ; 86F4
 XCHG DH,CH                     ; 86F5
 XCHG DH,DH                     ; 86F6
 XCHG DH,BH                     ; 86F7
 XCHG BH,AL                     ; 86F8
 XCHG BH,CL                     ; 86F9
 XCHG BH,DL                     ; 86FA
 XCHG BH,BL                     ; 86FB
 XCHG BH,AH                     ; 86FC
 XCHG BH,CH                     ; 86FD
 XCHG BH,DH                     ; 86FE
 XCHG BH,BH                     ; 86FF
 XCHG AX,AX                     ; 90
 XCHG AX,CX                     ; 91
 XCHG AX,DX                     ; 92
 XCHG AX,BX                     ; 93
 XCHG AX,SP                     ; 94
 XCHG AX,BP                     ; 95
 XCHG AX,SI                     ; 96
 XCHG AX,DI                     ; 97
 XCHG CX,AX                     ; 91
 XCHG CX,CX                     ; 87C9
 XCHG CX,DX                     ; 87CA
 XCHG CX,BX                     ; 87CB
 XCHG CX,SP                     ; 87CC
 XCHG CX,BP                     ; 87CD
 XCHG CX,SI                     ; 87CE
 XCHG CX,DI                     ; 87CF
 XCHG DX,AX                     ; 92
 XCHG DX,CX                     ; 87D1
 XCHG DX,DX                     ; 87D2
 XCHG DX,BX                     ; 87D3
 XCHG DX,SP                     ; 87D4
 XCHG DX,BP                     ; 87D5
 XCHG DX,SI                     ; 87D6
 XCHG DX,DI                     ; 87D7
 XCHG BX,AX                     ; 93
 XCHG BX,CX                     ; 87D9
 XCHG BX,DX                     ; 87DA
 XCHG BX,BX                     ; 87DB
 XCHG BX,SP                     ; 87DC
 XCHG BX,BP                     ; 87DD
 XCHG BX,SI                     ; 87DE
 XCHG BX,DI                     ; 87DF
 XCHG SP,AX                     ; 94
 XCHG SP,CX                     ; 87E1
 XCHG SP,DX                     ; 87E2
 XCHG SP,BX                     ; 87E3
 XCHG SP,SP                     ; 87E4
 XCHG SP,BP                     ; 87E5
 XCHG SP,SI                     ; 87E6
 XCHG SP,DI                     ; 87E7
 XCHG BP,AX                     ; 95
 XCHG BP,CX                     ; 87E9
 XCHG BP,DX                     ; 87EA
 XCHG BP,BX                     ; 87EB
 XCHG BP,SP                     ; 87EC
 XCHG BP,BP                     ; 87ED
 XCHG BP,SI                     ; 87EE
 XCHG BP,DI                     ; 87EF
 XCHG SI,AX                     ; 96
 XCHG SI,CX                     ; 87F1
 XCHG SI,DX                     ; 87F2
 XCHG SI,BX                     ; 87F3
 XCHG SI,SP                     ; 87F4
 XCHG SI,BP                     ; 87F5
 XCHG SI,SI                     ; 87F6
 XCHG SI,DI                     ; 87F7
 XCHG DI,AX                     ; 97
 XCHG DI,CX                     ; 87F9
 XCHG DI,DX                     ; 87FA
 XCHG DI,BX                     ; 87FB
 XCHG DI,SP                     ; 87FC
 XCHG DI,BP                     ; 87FD
 XCHG DI,SI                     ; 87FE
 XCHG DI,DI                     ; 87FF
 XCHG AL,[BX+SI]                ; 8600
 XCHG BH,[BX+SI]                ; 8638
 XCHG AX,[BX+SI]                ; 8700
 XCHG SI,[BX+SI]                ; 8730
 XCHG [BX+SI],CL                ; 8608
 XCHG [BX+SI],BH                ; 8638
 XCHG [BX+SI],AX                ; 8700
 XCHG [BX+SI],SP                ; 8720
 XCHG BYTE [BX+SI],DL           ; 8610
 XCHG WORD [BX+SI],DX           ; 8710
 XCHG AL,[BP]                   ; 864600
 XCHG BH,[BP]                   ; 867E00
 XCHG AX,[BP]                   ; 874600
 XCHG SI,[BP]                   ; 877600
 XCHG [BP],CL                   ; 864E00
 XCHG [BP],BH                   ; 867E00
 XCHG [BP],AX                   ; 874600
 XCHG [BP],SP                   ; 876600
 XCHG BYTE [BP],DL              ; 865600
 XCHG WORD [BP],DX              ; 875600
 XCHG AL,[DI+5]                 ; 864505
 XCHG BH,[DI+5]                 ; 867D05
 XCHG AX,[DI+5]                 ; 874505
 XCHG SI,[DI+5]                 ; 877505
 XCHG [DI+5],CL                 ; 864D05
 XCHG [DI+5],BH                 ; 867D05
 XCHG [DI+5],AX                 ; 874505
 XCHG [DI+5],SP                 ; 876505
 XCHG BYTE [DI+5],DL            ; 865505
 XCHG WORD [DI+5],DX            ; 875505
 XCHG AL,[BX+DI-300]            ; 8681D4FE
 XCHG BH,[BX+DI-300]            ; 86B9D4FE
 XCHG AX,[BX+DI-300]            ; 8781D4FE
 XCHG SI,[BX+DI-300]            ; 87B1D4FE
 XCHG [BX+DI-300],CL            ; 8689D4FE
 XCHG [BX+DI-300],BH            ; 86B9D4FE
 XCHG [BX+DI-300],AX            ; 8781D4FE
 XCHG [BX+DI-300],SP            ; 87A1D4FE
 XCHG BYTE [BX+DI-300],DL       ; 8691D4FE
 XCHG WORD [BX+DI-300],DX       ; 8791D4FE
 XCHG AL,[4660]                 ; 86063412
 XCHG BH,[4660]                 ; 863E3412
 XCHG AX,[4660]                 ; 87063412
 XCHG SI,[4660]                 ; 87363412
 XCHG [4660],CL                 ; 860E3412
 XCHG [4660],BH                 ; 863E3412
 XCHG [4660],AX                 ; 87063412
 XCHG [4660],SP                 ; 87263412
 XCHG BYTE [4660],DL            ; 86163412
 XCHG WORD [4660],DX            ; 87163412
 XCHG AL,[ES:BX+SI+1]           ; 26864001
 XCHG BH,[ES:BX+SI+1]           ; 26867801
 XCHG AX,[ES:BX+SI+1]           ; 26874001
 XCHG SI,[ES:BX+SI+1]           ; 26877001
 XCHG [ES:BX+SI+1],CL           ; 26864801
 XCHG [ES:BX+SI+1],BH           ; 26867801
 XCHG [ES:BX+SI+1],AX           ; 26874001
 XCHG [ES:BX+SI+1],SP           ; 26876001
 XCHG BYTE [ES:BX+SI+1],DL      ; 26865001
 XCHG WORD [ES:BX+SI+1],DX      ; 26875001
 TEST AL,0                      ; A800
 TEST AL,1                      ; A801
 TEST AL,127                    ; A87F
 TEST AL,128                    ; A880
 TEST AL,255                    ; A8FF
 TEST AL,-1                     ; A8FF
 TEST AL,-128                   ; A880
 TEST CL,0                      ; F6C100
 TEST CL,1                      ; F6C101
 TEST CL,127                    ; F6C17F
 TEST CL,128                    ; F6C180
 TEST CL,255                    ; F6C1FF
 TEST CL,-1                     ; F6C1FF
 TEST CL,-128                   ; F6C180
 TEST DL,0                      ; F6C200
 TEST DL,1                      ; F6C201
 TEST DL,127                    ; F6C27F
 TEST DL,128                    ; F6C280
 TEST DL,255                    ; F6C2FF
 TEST DL,-1                     ; F6C2FF
 TEST DL,-128                   ; F6C280
 TEST BL,0                      ; F6C300
 TEST BL,1                      ; F6C301
 TEST BL,127                    ; F6C37F
 TEST BL,128                    ; F6C380
 TEST BL,255                    ; F6C3FF
 TEST BL,-1                     ; F6C3FF
 TEST BL,-128                   ; F6C380
 TEST AH,0                      ; F6C400
 TEST AH,1                      ; F6C401
 TEST AH,127                    ; F6C47F
 TEST AH,128                    ; F6C480
 TEST AH,255                    ; F6C4FF
 TEST AH,-1                     ; F6C4FF
 TEST AH,-128                   ; F6C480
 TEST CH,0                      ; F6C500
 TEST CH,1                      ; F6C501
 TEST CH,127                    ; F6C57F
 TEST CH,128                    ; F6C580
 TEST CH,255                    ; F6C5FF
 TEST CH,-1                     ; F6C5FF
 TEST CH,-128                   ; F6C580
 TEST DH,0                      ; F6C600
 TEST DH,1                      ; F6C601
 TEST DH,127                    ; F6C67F
 TEST DH,128                    ; F6C680
 TEST DH,255                    ; F6C6FF
 TEST DH,-1                     ; F6C6FF
 TEST DH,-128                   ; F6C680
 TEST BH,0                      ; F6C700
 TEST BH,1                      ; F6C701
 TEST BH,127                    ; F6C77F
 TEST BH,128                    ; F6C780
 TEST BH,255                    ; F6C7FF
 TEST BH,-1                     ; F6C7FF
 TEST BH,-128                   ; F6C780
 TEST AX,0                      ; A90000
 TEST AX,1                      ; A90100
 TEST AX,127                    ; A97F00
 TEST AX,128                    ; A98000
 TEST AX,-128                   ; A980FF
 TEST AX,-129                   ; A97FFF
 TEST AX,255                    ; A9FF00
 TEST AX,4660                   ; A93412
 TEST AX,65408                  ; A980FF
 TEST AX,65535                  ; A9FFFF
 TEST AX,-1                     ; A9FFFF
 TEST AX,-32768                 ; A90080
 TEST CX,0                      ; F7C10000
 TEST CX,1                      ; F7C10100
 TEST CX,127                    ; F7C17F00
 TEST CX,128                    ; F7C18000
 TEST CX,-128                   ; F7C180FF
 TEST CX,-129                   ; F7C17FFF
 TEST CX,255                    ; F7C1FF00
 TEST CX,4660                   ; F7C13412
 TEST CX,65408                  ; F7C180FF
 TEST CX,65535                  ; F7C1FFFF
 TEST CX,-1                     ; F7C1FFFF
 TEST CX,-32768                 ; F7C10080
 TEST DX,0                      ; F7C20000
 TEST DX,1                      ; F7C20100
 TEST DX,127                    ; F7C27F00
 TEST DX,128                    ; F7C28000
 TEST DX,-128                   ; F7C280FF
 TEST DX,-129                   ; F7C27FFF
 TEST DX,255                    ; F7C2FF00
 TEST DX,4660                   ; F7C23412
 TEST DX,65408                  ; F7C280FF
 TEST DX,65535                  ; F7C2FFFF
 TEST DX,-1                     ; F7C2FFFF
 TEST DX,-32768                 ; F7C20080
 TEST BX,0                      ; F7C30000
 TEST BX,1                      ; F7C30100
 TEST BX,127                    ; F7C37F00
 TEST BX,128                    ; F7C38000
 TEST BX,-128                   ; F7C380FF
 TEST BX,-129                   ; F7C37FFF
 TEST BX,255                    ; F7C3FF00
 TEST BX,4660                   ; F7C33412
 TEST BX,65408                  ; F7C380FF
 TEST BX,65535                  ; F7C3FFFF
 TEST BX,-1                     ; F7C3FFFF
 TEST BX,-32768                 ; F7C30080
 TEST SP,0                      ; F7C40000
 TEST SP,1                      ; F7C40100
 TEST SP,127                    ; F7C47F00
 TEST SP,128                    ; F7C48000
 TEST SP,-128                   ; F7C480FF
 TEST SP,-129                   ; F7C47FFF
 TEST SP,255                    ; F7C4FF00
 TEST SP,4660                   ; F7C43412
 TEST SP,65408                  ; F7C480FF
 TEST SP,65535                  ; F7C4FFFF
 TEST SP,-1                     ; F7C4FFFF
 TEST SP,-32768                 ; F7C40080
 TEST BP,0                      ; F7C50000
 TEST BP,1                      ; F7C50100
 TEST BP,127                    ; F7C57F00
 TEST BP,128                    ; F7C58000
 TEST BP,-128                   ; F7C580FF
 TEST BP,-129                   ; F7C57FFF
 TEST BP,255                    ; F7C5FF00
 TEST BP,4660                   ; F7C53412
 TEST BP,65408                  ; F7C580FF
 TEST BP,65535                  ; F7C5FFFF
 TEST BP,-1                     ; F7C5FFFF
 TEST BP,-32768                 ; F7C50080
 TEST SI,0                      ; F7C60000
 TEST SI,1                      ; F7C60100
 TEST SI,127                    ; F7C67F00
 TEST SI,128                    ; F7C68000
 TEST SI,-128                   ; F7C680FF
 TEST SI,-129                   ; F7C67FFF
 TEST SI,255                    ; F7C6FF00
 TEST SI,4660                   ; F7C63412
 TEST SI,65408                  ; F7C680FF
 TEST SI,65535                  ; F7C6FFFF
 TEST SI,-1                     ; F7C6FFFF
 TEST SI,-32768                 ; F7C60080
 TEST DI,0                      ; F7C70000
 TEST DI,1                      ; F7C70100
 TEST DI,127                    ; F7C77F00
 TEST DI,128                    ; F7C78000
 TEST DI,-128                   ; F7C780FF
 TEST DI,-129                   ; F7C77FFF
 TEST DI,255                    ; F7C7FF00
 TEST DI,4660                   ; F7C73412
 TEST DI,65408                  ; F7C780FF
 TEST DI,65535                  ; F7C7FFFF
 TEST DI,-1                     ; F7C7FFFF
 TEST DI,-32768                 ; F7C70080
 TEST BYTE [BX+SI],0            ; F60000
 TEST BYTE [BX+SI],255          ; F600FF
 TEST WORD [BX+SI],1            ; F7000100
 TEST WORD [BX+SI],65535        ; F700FFFF
 LEA SI,[BX+SI]                 ; 8D30
 LDS BX,[BX+SI]                 ; C518
 LES DI,[BX+SI]                 ; C438
 TEST BYTE [BP],0               ; F6460000
 TEST BYTE [BP],255             ; F64600FF
 TEST WORD [BP],1               ; F746000100
 TEST WORD [BP],65535           ; F74600FFFF
 LEA SI,[BP]                    ; 8D7600
 LDS BX,[BP]                    ; C55E00
 LES DI,[BP]                    ; C47E00
 TEST BYTE [DI+5],0             ; F6450500
 TEST BYTE [DI+5],255           ; F64505FF
 TEST WORD [DI+5],1             ; F745050100
 TEST WORD [DI+5],65535         ; F74505FFFF
 LEA SI,[DI+5]                  ; 8D7505
 LDS BX,[DI+5]                  ; C55D05
 LES DI,[DI+5]                  ; C47D05
 TEST BYTE [BX+DI-300],0        ; F681D4FE00
 TEST BYTE [BX+DI-300],255      ; F681D4FEFF
 TEST WORD [BX+DI-300],1        ; F781D4FE0100
 TEST WORD [BX+DI-300],65535    ; F781D4FEFFFF
 LEA SI,[BX+DI-300]             ; 8DB1D4FE
 LDS BX,[BX+DI-300]             ; C599D4FE
 LES DI,[BX+DI-300]             ; C4B9D4FE
 TEST BYTE [4660],0             ; F606341200
 TEST BYTE [4660],255           ; F6063412FF
 TEST WORD [4660],1             ; F70634120100
 TEST WORD [4660],65535         ; F7063412FFFF
 LEA SI,[4660]                  ; 8D363412
 LDS BX,[4660]                  ; C51E3412
 LES DI,[4660]                  ; C43E3412
 TEST BYTE [ES:BX+SI+1],0       ; 26F6400100
 TEST BYTE [ES:BX+SI+1],255     ; 26F64001FF
 TEST WORD [ES:BX+SI+1],1       ; 26F740010100
 TEST WORD [ES:BX+SI+1],65535   ; 26F74001FFFF
 LEA SI,[ES:BX+SI+1]            ; 268D7001
 LDS BX,[ES:BX+SI+1]            ; 26C55801
 LES DI,[ES:BX+SI+1]            ; 26C47801
 LEA AX,[BX+SI+4]               ; 8D4004
 LEA CX,[BX+SI+4]               ; 8D4804
 LEA DX,[BX+SI+4]               ; 8D5004
 LEA BX,[BX+SI+4]               ; 8D5804
 LEA SP,[BX+SI+4]               ; 8D6004
 LEA BP,[BX+SI+4]               ; 8D6804
 LEA SI,[BX+SI+4]               ; 8D7004
 LEA DI,[BX+SI+4]               ; 8D7804
 LDS AX,[BX+SI+4]               ; C54004
 LDS CX,[BX+SI+4]               ; C54804
 LDS DX,[BX+SI+4]               ; C55004
 LDS BX,[BX+SI+4]               ; C55804
 LDS SP,[BX+SI+4]               ; C56004
 LDS BP,[BX+SI+4]               ; C56804
 LDS SI,[BX+SI+4]               ; C57004
 LDS DI,[BX+SI+4]               ; C57804
 LES AX,[BX+SI+4]               ; C44004
 LES CX,[BX+SI+4]               ; C44804
 LES DX,[BX+SI+4]               ; C45004
 LES BX,[BX+SI+4]               ; C45804
 LES SP,[BX+SI+4]               ; C46004
 LES BP,[BX+SI+4]               ; C46804
 LES SI,[BX+SI+4]               ; C47004
 LES DI,[BX+SI+4]               ; C47804
 ROL AL,1                       ; D0C0
 ROL AL,CL                      ; D2C0
 ROL CL,1                       ; D0C1
 ROL CL,CL                      ; D2C1
 ROL DL,1                       ; D0C2
 ROL DL,CL                      ; D2C2
 ROL BL,1                       ; D0C3
 ROL BL,CL                      ; D2C3
 ROL AH,1                       ; D0C4
 ROL AH,CL                      ; D2C4
 ROL CH,1                       ; D0C5
 ROL CH,CL                      ; D2C5
 ROL DH,1                       ; D0C6
 ROL DH,CL                      ; D2C6
 ROL BH,1                       ; D0C7
 ROL BH,CL                      ; D2C7
 ROL AX,1                       ; D1C0
 ROL AX,CL                      ; D3C0
 ROL CX,1                       ; D1C1
 ROL CX,CL                      ; D3C1
 ROL DX,1                       ; D1C2
 ROL DX,CL                      ; D3C2
 ROL BX,1                       ; D1C3
 ROL BX,CL                      ; D3C3
 ROL SP,1                       ; D1C4
 ROL SP,CL                      ; D3C4
 ROL BP,1                       ; D1C5
 ROL BP,CL                      ; D3C5
 ROL SI,1                       ; D1C6
 ROL SI,CL                      ; D3C6
 ROL DI,1                       ; D1C7
 ROL DI,CL                      ; D3C7
 ROL BYTE [BX+SI],1             ; D000
 ROL WORD [BX+SI],CL            ; D300
 ROL BYTE [BP],1                ; D04600
 ROL WORD [BP],CL               ; D34600
 ROL BYTE [DI+5],1              ; D04505
 ROL WORD [DI+5],CL             ; D34505
 ROL BYTE [BX+DI-300],1         ; D081D4FE
 ROL WORD [BX+DI-300],CL        ; D381D4FE
 ROL BYTE [4660],1              ; D0063412
 ROL WORD [4660],CL             ; D3063412
 ROL BYTE [ES:BX+SI+1],1        ; 26D04001
 ROL WORD [ES:BX+SI+1],CL       ; 26D34001
 ROR AL,1                       ; D0C8
 ROR AL,CL                      ; D2C8
 ROR CL,1                       ; D0C9
 ROR CL,CL                      ; D2C9
 ROR DL,1                       ; D0CA
 ROR DL,CL                      ; D2CA
 ROR BL,1                       ; D0CB
 ROR BL,CL                      ; D2CB
 ROR AH,1                       ; D0CC
 ROR AH,CL                      ; D2CC
 ROR CH,1                       ; D0CD
 ROR CH,CL                      ; D2CD
 ROR DH,1                       ; D0CE
 ROR DH,CL                      ; D2CE
 ROR BH,1                       ; D0CF
 ROR BH,CL                      ; D2CF
 ROR AX,1                       ; D1C8
 ROR AX,CL                      ; D3C8
 ROR CX,1                       ; D1C9
 ROR CX,CL                      ; D3C9
 ROR DX,1                       ; D1CA
 ROR DX,CL                      ; D3CA
 ROR BX,1                       ; D1CB
 ROR BX,CL                      ; D3CB
 ROR SP,1                       ; D1CC
 ROR SP,CL                      ; D3CC
 ROR BP,1                       ; D1CD
 ROR BP,CL                      ; D3CD
 ROR SI,1                       ; D1CE
 ROR SI,CL                      ; D3CE
 ROR DI,1                       ; D1CF
 ROR DI,CL                      ; D3CF
 ROR BYTE [BX+SI],1             ; D008
 ROR WORD [BX+SI],CL            ; D308
 ROR BYTE [BP],1                ; D04E00
 ROR WORD [BP],CL               ; D34E00
 ROR BYTE [DI+5],1              ; D04D05
 ROR WORD [DI+5],CL             ; D34D05
 ROR BYTE [BX+DI-300],1         ; D089D4FE
 ROR WORD [BX+DI-300],CL        ; D389D4FE
 ROR BYTE [4660],1              ; D00E3412
 ROR WORD [4660],CL             ; D30E3412
 ROR BYTE [ES:BX+SI+1],1        ; 26D04801
 ROR WORD [ES:BX+SI+1],CL       ; 26D34801
 RCL AL,1                       ; D0D0
 RCL AL,CL                      ; D2D0
 RCL CL,1                       ; D0D1
 RCL CL,CL                      ; D2D1
 RCL DL,1                       ; D0D2
 RCL DL,CL                      ; D2D2
 RCL BL,1                       ; D0D3
 RCL BL,CL                      ; D2D3
 RCL AH,1                       ; D0D4
 RCL AH,CL                      ; D2D4
 RCL CH,1                       ; D0D5
 RCL CH,CL                      ; D2D5
 RCL DH,1                       ; D0D6
 RCL DH,CL                      ; D2D6
 RCL BH,1                       ; D0D7
 RCL BH,CL                      ; D2D7
 RCL AX,1                       ; D1D0
 RCL AX,CL                      ; D3D0
 RCL CX,1                       ; D1D1
 RCL CX,CL                      ; D3D1
 RCL DX,1                       ; D1D2
 RCL DX,CL                      ; D3D2
 RCL BX,1                       ; D1D3
 RCL BX,CL                      ; D3D3
 RCL SP,1                       ; D1D4
 RCL SP,CL                      ; D3D4
 RCL BP,1                       ; D1D5
 RCL BP,CL                      ; D3D5
 RCL SI,1                       ; D1D6
 RCL SI,CL                      ; D3D6
 RCL DI,1                       ; D1D7
 RCL DI,CL                      ; D3D7
 RCL BYTE [BX+SI],1             ; D010
 RCL WORD [BX+SI],CL            ; D310
 RCL BYTE [BP],1                ; D05600
 RCL WORD [BP],CL               ; D35600
 RCL BYTE [DI+5],1              ; D05505
 RCL WORD [DI+5],CL             ; D35505
 RCL BYTE [BX+DI-300],1         ; D091D4FE
 RCL WORD [BX+DI-300],CL        ; D391D4FE
 RCL BYTE [4660],1              ; D0163412
 RCL WORD [4660],CL             ; D3163412
 RCL BYTE [ES:BX+SI+1],1        ; 26D05001
 RCL WORD [ES:BX+SI+1],CL       ; 26D35001
 RCR AL,1                       ; D0D8
 RCR AL,CL                      ; D2D8
 RCR CL,1                       ; D0D9
 RCR CL,CL                      ; D2D9
 RCR DL,1                       ; D0DA
 RCR DL,CL                      ; D2DA
 RCR BL,1                       ; D0DB
 RCR BL,CL                      ; D2DB
 RCR AH,1                       ; D0DC
 RCR AH,CL                      ; D2DC
 RCR CH,1                       ; D0DD
 RCR CH,CL                      ; D2DD
 RCR DH,1                       ; D0DE
 RCR DH,CL                      ; D2DE
 RCR BH,1                       ; D0DF
 RCR BH,CL                      ; D2DF
 RCR AX,1                       ; D1D8
 RCR AX,CL                      ; D3D8
 RCR CX,1                       ; D1D9
 RCR CX,CL                      ; D3D9
 RCR DX,1                       ; D1DA
 RCR DX,CL                      ; D3DA
 RCR BX,1                       ; D1DB
 RCR BX,CL                      ; D3DB
 RCR SP,1                       ; D1DC
 RCR SP,CL                      ; D3DC
 RCR BP,1                       ; D1DD
 RCR BP,CL                      ; D3DD
 RCR SI,1                       ; D1DE
 RCR SI,CL                      ; D3DE
 RCR DI,1                       ; D1DF
 RCR DI,CL                      ; D3DF
 RCR BYTE [BX+SI],1             ; D018
 RCR WORD [BX+SI],CL            ; D318
 RCR BYTE [BP],1                ; D05E00
 RCR WORD [BP],CL               ; D35E00
 RCR BYTE [DI+5],1              ; D05D05
 RCR WORD [DI+5],CL             ; D35D05
 RCR BYTE [BX+DI-300],1         ; D099D4FE
 RCR WORD [BX+DI-300],CL        ; D399D4FE
 RCR BYTE [4660],1              ; D01E3412
 RCR WORD [4660],CL             ; D31E3412
 RCR BYTE [ES:BX+SI+1],1        ; 26D05801
 RCR WORD [ES:BX+SI+1],CL       ; 26D35801
 SHL AL,1                       ; D0E0
 SHL AL,CL                      ; D2E0
 SHL CL,1                       ; D0E1
 SHL CL,CL                      ; D2E1
 SHL DL,1                       ; D0E2
 SHL DL,CL                      ; D2E2
 SHL BL,1                       ; D0E3
 SHL BL,CL                      ; D2E3
 SHL AH,1                       ; D0E4
 SHL AH,CL                      ; D2E4
 SHL CH,1                       ; D0E5
 SHL CH,CL                      ; D2E5
 SHL DH,1                       ; D0E6
 SHL DH,CL                      ; D2E6
 SHL BH,1                       ; D0E7
 SHL BH,CL                      ; D2E7
 SHL AX,1                       ; D1E0
 SHL AX,CL                      ; D3E0
 SHL CX,1                       ; D1E1
 SHL CX,CL                      ; D3E1
 SHL DX,1                       ; D1E2
 SHL DX,CL                      ; D3E2
 SHL BX,1                       ; D1E3
 SHL BX,CL                      ; D3E3
 SHL SP,1                       ; D1E4
 SHL SP,CL                      ; D3E4
 SHL BP,1                       ; D1E5
 SHL BP,CL                      ; D3E5
 SHL SI,1                       ; D1E6
 SHL SI,CL                      ; D3E6
 SHL DI,1                       ; D1E7
 SHL DI,CL                      ; D3E7
 SHL BYTE [BX+SI],1             ; D020
 SHL WORD [BX+SI],CL            ; D320
 SHL BYTE [BP],1                ; D06600
 SHL WORD [BP],CL               ; D36600
 SHL BYTE [DI+5],1              ; D06505
 SHL WORD [DI+5],CL             ; D36505
 SHL BYTE [BX+DI-300],1         ; D0A1D4FE
 SHL WORD [BX+DI-300],CL        ; D3A1D4FE
 SHL BYTE [4660],1              ; D0263412
 SHL WORD [4660],CL             ; D3263412
 SHL BYTE [ES:BX+SI+1],1        ; 26D06001
 SHL WORD [ES:BX+SI+1],CL       ; 26D36001
 SAL AL,1                       ; D0E0
 SAL AL,CL                      ; D2E0
 SAL CL,1                       ; D0E1
 SAL CL,CL                      ; D2E1
 SAL DL,1                       ; D0E2
 SAL DL,CL                      ; D2E2
 SAL BL,1                       ; D0E3
 SAL BL,CL                      ; D2E3
 SAL AH,1                       ; D0E4
 SAL AH,CL                      ; D2E4
 SAL CH,1                       ; D0E5
 SAL CH,CL                      ; D2E5
 SAL DH,1                       ; D0E6
 SAL DH,CL                      ; D2E6
 SAL BH,1                       ; D0E7
 SAL BH,CL                      ; D2E7
 SAL AX,1                       ; D1E0
 SAL AX,CL                      ; D3E0
 SAL CX,1                       ; D1E1
 SAL CX,CL                      ; D3E1
 SAL DX,1                       ; D1E2
 SAL DX,CL                      ; D3E2
 SAL BX,1                       ; D1E3
 SAL BX,CL                      ; D3E3
 SAL SP,1                       ; D1E4
 SAL SP,CL                      ; D3E4
 SAL BP,1                       ; D1E5
 SAL BP,CL                      ; D3E5
 SAL SI,1                       ; D1E6
 SAL SI,CL                      ; D3E6
 SAL DI,1                       ; D1E7
 SAL DI,CL                      ; D3E7
 SAL BYTE [BX+SI],1             ; D020
 SAL WORD [BX+SI],CL            ; D320
 SAL BYTE [BP],1                ; D06600
 SAL WORD [BP],CL               ; D36600
 SAL BYTE [DI+5],1              ; D06505
 SAL WORD [DI+5],CL             ; D36505
 SAL BYTE [BX+DI-300],1         ; D0A1D4FE
 SAL WORD [BX+DI-300],CL        ; D3A1D4FE
 SAL BYTE [4660],1              ; D0263412
 SAL WORD [4660],CL             ; D3263412
 SAL BYTE [ES:BX+SI+1],1        ; 26D06001
 SAL WORD [ES:BX+SI+1],CL       ; 26D36001
 SHR AL,1                       ; D0E8
 SHR AL,CL                      ; D2E8
 SHR CL,1                       ; D0E9
 SHR CL,CL                      ; D2E9
 SHR DL,1                       ; D0EA
 SHR DL,CL                      ; D2EA
 SHR BL,1                       ; D0EB
 SHR BL,CL                      ; D2EB
 SHR AH,1                       ; D0EC
 SHR AH,CL                      ; D2EC
 SHR CH,1                       ; D0ED
 SHR CH,CL                      ; D2ED
 SHR DH,1                       ; D0EE
 SHR DH,CL                      ; D2EE
 SHR BH,1                       ; D0EF
 SHR BH,CL                      ; D2EF
 SHR AX,1                       ; D1E8
 SHR AX,CL                      ; D3E8
 SHR CX,1                       ; D1E9
 SHR CX,CL                      ; D3E9
 SHR DX,1                       ; D1EA
 SHR DX,CL                      ; D3EA
 SHR BX,1                       ; D1EB
 SHR BX,CL                      ; D3EB
 SHR SP,1                       ; D1EC
 SHR SP,CL                      ; D3EC
 SHR BP,1                       ; D1ED
 SHR BP,CL                      ; D3ED
 SHR SI,1                       ; D1EE
 SHR SI,CL                      ; D3EE
 SHR DI,1                       ; D1EF
 SHR DI,CL                      ; D3EF
 SHR BYTE [BX+SI],1             ; D028
 SHR WORD [BX+SI],CL            ; D328
 SHR BYTE [BP],1                ; D06E00
 SHR WORD [BP],CL               ; D36E00
 SHR BYTE [DI+5],1              ; D06D05
 SHR WORD [DI+5],CL             ; D36D05
 SHR BYTE [BX+DI-300],1         ; D0A9D4FE
 SHR WORD [BX+DI-300],CL        ; D3A9D4FE
 SHR BYTE [4660],1              ; D02E3412
 SHR WORD [4660],CL             ; D32E3412
 SHR BYTE [ES:BX+SI+1],1        ; 26D06801
 SHR WORD [ES:BX+SI+1],CL       ; 26D36801
 SAR AL,1                       ; D0F8
 SAR AL,CL                      ; D2F8
 SAR CL,1                       ; D0F9
 SAR CL,CL                      ; D2F9
 SAR DL,1                       ; D0FA
 SAR DL,CL                      ; D2FA
 SAR BL,1                       ; D0FB
 SAR BL,CL                      ; D2FB
 SAR AH,1                       ; D0FC
 SAR AH,CL                      ; D2FC
 SAR CH,1                       ; D0FD
 SAR CH,CL                      ; D2FD
 SAR DH,1                       ; D0FE
 SAR DH,CL                      ; D2FE
 SAR BH,1                       ; D0FF
 SAR BH,CL                      ; D2FF
 SAR AX,1                       ; D1F8
 SAR AX,CL                      ; D3F8
 SAR CX,1                       ; D1F9
 SAR CX,CL                      ; D3F9
 SAR DX,1                       ; D1FA
 SAR DX,CL                      ; D3FA
 SAR BX,1                       ; D1FB
 SAR BX,CL                      ; D3FB
 SAR SP,1                       ; D1FC
 SAR SP,CL                      ; D3FC
 SAR BP,1                       ; D1FD
 SAR BP,CL                      ; D3FD
 SAR SI,1                       ; D1FE
 SAR SI,CL                      ; D3FE
 SAR DI,1                       ; D1FF
 SAR DI,CL                      ; D3FF
 SAR BYTE [BX+SI],1             ; D038
 SAR WORD [BX+SI],CL            ; D338
 SAR BYTE [BP],1                ; D07E00
 SAR WORD [BP],CL               ; D37E00
 SAR BYTE [DI+5],1              ; D07D05
 SAR WORD [DI+5],CL             ; D37D05
 SAR BYTE [BX+DI-300],1         ; D0B9D4FE
 SAR WORD [BX+DI-300],CL        ; D3B9D4FE
 SAR BYTE [4660],1              ; D03E3412
 SAR WORD [4660],CL             ; D33E3412
 SAR BYTE [ES:BX+SI+1],1        ; 26D07801
 SAR WORD [ES:BX+SI+1],CL       ; 26D37801
 NOT AL                         ; F6D0
 NOT CL                         ; F6D1
 NOT DL                         ; F6D2
 NOT BL                         ; F6D3
 NOT AH                         ; F6D4
 NOT CH                         ; F6D5
 NOT DH                         ; F6D6
 NOT BH                         ; F6D7
 NOT AX                         ; F7D0
 NOT CX                         ; F7D1
 NOT DX                         ; F7D2
 NOT BX                         ; F7D3
 NOT SP                         ; F7D4
 NOT BP                         ; F7D5
 NOT SI                         ; F7D6
 NOT DI                         ; F7D7
 NOT BYTE [BX+SI]               ; F610
 NOT WORD [BX+SI]               ; F710
 NOT BYTE [BP]                  ; F65600
 NOT WORD [BP]                  ; F75600
 NOT BYTE [DI+5]                ; F65505
 NOT WORD [DI+5]                ; F75505
 NOT BYTE [BX+DI-300]           ; F691D4FE
 NOT WORD [BX+DI-300]           ; F791D4FE
 NOT BYTE [4660]                ; F6163412
 NOT WORD [4660]                ; F7163412
 NOT BYTE [ES:BX+SI+1]          ; 26F65001
 NOT WORD [ES:BX+SI+1]          ; 26F75001
 NEG AL                         ; F6D8
 NEG CL                         ; F6D9
 NEG DL                         ; F6DA
 NEG BL                         ; F6DB
 NEG AH                         ; F6DC
 NEG CH                         ; F6DD
 NEG DH                         ; F6DE
 NEG BH                         ; F6DF
 NEG AX                         ; F7D8
 NEG CX                         ; F7D9
 NEG DX                         ; F7DA
 NEG BX                         ; F7DB
 NEG SP                         ; F7DC
 NEG BP                         ; F7DD
 NEG SI                         ; F7DE
 NEG DI                         ; F7DF
 NEG BYTE [BX+SI]               ; F618
 NEG WORD [BX+SI]               ; F718
 NEG BYTE [BP]                  ; F65E00
 NEG WORD [BP]                  ; F75E00
 NEG BYTE [DI+5]                ; F65D05
 NEG WORD [DI+5]                ; F75D05
 NEG BYTE [BX+DI-300]           ; F699D4FE
 NEG WORD [BX+DI-300]           ; F799D4FE
 NEG BYTE [4660]                ; F61E3412
 NEG WORD [4660]                ; F71E3412
 NEG BYTE [ES:BX+SI+1]          ; 26F65801
 NEG WORD [ES:BX+SI+1]          ; 26F75801
 MUL AL                         ; F6E0
 MUL CL                         ; F6E1
 MUL DL                         ; F6E2
 MUL BL                         ; F6E3
 MUL AH                         ; F6E4
 MUL CH                         ; F6E5
 MUL DH                         ; F6E6
 MUL BH                         ; F6E7
 MUL AX                         ; F7E0
 MUL CX                         ; F7E1
 MUL DX                         ; F7E2
 MUL BX                         ; F7E3
 MUL SP                         ; F7E4
 MUL BP                         ; F7E5
 MUL SI                         ; F7E6
 MUL DI                         ; F7E7
 MUL BYTE [BX+SI]               ; F620
 MUL WORD [BX+SI]               ; F720
 MUL BYTE [BP]                  ; F66600
 MUL WORD [BP]                  ; F76600
 MUL BYTE [DI+5]                ; F66505
 MUL WORD [DI+5]                ; F76505
 MUL BYTE [BX+DI-300]           ; F6A1D4FE
 MUL WORD [BX+DI-300]           ; F7A1D4FE
 MUL BYTE [4660]                ; F6263412
 MUL WORD [4660]                ; F7263412
 MUL BYTE [ES:BX+SI+1]          ; 26F66001
 MUL WORD [ES:BX+SI+1]          ; 26F76001
 IMUL AL                        ; F6E8
 IMUL CL                        ; F6E9
 IMUL DL                        ; F6EA
 IMUL BL                        ; F6EB
 IMUL AH                        ; F6EC
 IMUL CH                        ; F6ED
 IMUL DH                        ; F6EE
 IMUL BH                        ; F6EF
 IMUL AX                        ; F7E8
 IMUL CX                        ; F7E9
 IMUL DX                        ; F7EA
 IMUL BX                        ; F7EB
 IMUL SP                        ; F7EC
 IMUL BP                        ; F7ED
 IMUL SI                        ; F7EE
 IMUL DI                        ; F7EF
 IMUL BYTE [BX+SI]              ; F628
 IMUL WORD [BX+SI]              ; F728
 IMUL BYTE [BP]                 ; F66E00
 IMUL WORD [BP]                 ; F76E00
 IMUL BYTE [DI+5]               ; F66D05
 IMUL WORD [DI+5]               ; F76D05
 IMUL BYTE [BX+DI-300]          ; F6A9D4FE
 IMUL WORD [BX+DI-300]          ; F7A9D4FE
 IMUL BYTE [4660]               ; F62E3412
 IMUL WORD [4660]               ; F72E3412
 IMUL BYTE [ES:BX+SI+1]         ; 26F66801
 IMUL WORD [ES:BX+SI+1]         ; 26F76801
 DIV AL                         ; F6F0
 DIV CL                         ; F6F1
 DIV DL                         ; F6F2
 DIV BL                         ; F6F3
 DIV AH                         ; F6F4
 DIV CH                         ; F6F5
 DIV DH                         ; F6F6
 DIV BH                         ; F6F7
 DIV AX                         ; F7F0
 DIV CX                         ; F7F1
 DIV DX                         ; F7F2
 DIV BX                         ; F7F3
 DIV SP                         ; F7F4
 DIV BP                         ; F7F5
 DIV SI                         ; F7F6
 DIV DI                         ; F7F7
 DIV BYTE [BX+SI]               ; F630
 DIV WORD [BX+SI]               ; F730
 DIV BYTE [BP]                  ; F67600
 DIV WORD [BP]                  ; F77600
 DIV BYTE [DI+5]                ; F67505
 DIV WORD [DI+5]                ; F77505
 DIV BYTE [BX+DI-300]           ; F6B1D4FE
 DIV WORD [BX+DI-300]           ; F7B1D4FE
 DIV BYTE [4660]                ; F6363412
 DIV WORD [4660]                ; F7363412
 DIV BYTE [ES:BX+SI+1]          ; 26F67001
 DIV WORD [ES:BX+SI+1]          ; 26F77001
 IDIV AL                        ; F6F8
 IDIV CL                        ; F6F9
 IDIV DL                        ; F6FA
 IDIV BL                        ; F6FB
 IDIV AH                        ; F6FC
 IDIV CH                        ; F6FD
 IDIV DH                        ; F6FE
 IDIV BH                        ; F6FF
 IDIV AX                        ; F7F8
 IDIV CX                        ; F7F9
 IDIV DX                        ; F7FA
 IDIV BX                        ; F7FB
 IDIV SP                        ; F7FC
 IDIV BP                        ; F7FD
 IDIV SI                        ; F7FE
 IDIV DI                        ; F7FF
 IDIV BYTE [BX+SI]              ; F638
 IDIV WORD [BX+SI]              ; F738
 IDIV BYTE [BP]                 ; F67E00
 IDIV WORD [BP]                 ; F77E00
 IDIV BYTE [DI+5]               ; F67D05
 IDIV WORD [DI+5]               ; F77D05
 IDIV BYTE [BX+DI-300]          ; F6B9D4FE
 IDIV WORD [BX+DI-300]          ; F7B9D4FE
 IDIV BYTE [4660]               ; F63E3412
 IDIV WORD [4660]               ; F73E3412
 IDIV BYTE [ES:BX+SI+1]         ; 26F67801
 IDIV WORD [ES:BX+SI+1]         ; 26F77801
 INC AL                         ; FEC0
 INC CL                         ; FEC1
 INC DL                         ; FEC2
 INC BL                         ; FEC3
 INC AH                         ; FEC4
 INC CH                         ; FEC5
 INC DH                         ; FEC6
 INC BH                         ; FEC7
 INC AX                         ; 40
 INC CX                         ; 41
 INC DX                         ; 42
 INC BX                         ; 43
 INC SP                         ; 44
 INC BP                         ; 45
 INC SI                         ; 46
 INC DI                         ; 47
 INC BYTE [BX+SI]               ; FE00
 INC WORD [BX+SI]               ; FF00
 INC BYTE [BP]                  ; FE4600
 INC WORD [BP]                  ; FF4600
 INC BYTE [DI+5]                ; FE4505
 INC WORD [DI+5]                ; FF4505
 INC BYTE [BX+DI-300]           ; FE81D4FE
 INC WORD [BX+DI-300]           ; FF81D4FE
 INC BYTE [4660]                ; FE063412
 INC WORD [4660]                ; FF063412
 INC BYTE [ES:BX+SI+1]          ; 26FE4001
 INC WORD [ES:BX+SI+1]          ; 26FF4001
 DEC AL                         ; FEC8
 DEC CL                         ; FEC9
 DEC DL                         ; FECA
 DEC BL                         ; FECB
 DEC AH                         ; FECC
 DEC CH                         ; FECD
 DEC DH                         ; FECE
 DEC BH                         ; FECF
 DEC AX                         ; 48
 DEC CX                         ; 49
 DEC DX                         ; 4A
 DEC BX                         ; 4B
 DEC SP                         ; 4C
 DEC BP                         ; 4D
 DEC SI                         ; 4E
 DEC DI                         ; 4F
 DEC BYTE [BX+SI]               ; FE08
 DEC WORD [BX+SI]               ; FF08
 DEC BYTE [BP]                  ; FE4E00
 DEC WORD [BP]                  ; FF4E00
 DEC BYTE [DI+5]                ; FE4D05
 DEC WORD [DI+5]                ; FF4D05
 DEC BYTE [BX+DI-300]           ; FE89D4FE
 DEC WORD [BX+DI-300]           ; FF89D4FE
 DEC BYTE [4660]                ; FE0E3412
 DEC WORD [4660]                ; FF0E3412
 DEC BYTE [ES:BX+SI+1]          ; 26FE4801
 DEC WORD [ES:BX+SI+1]          ; 26FF4801
 PUSH AX                        ; 50
 PUSH CX                        ; 51
 PUSH DX                        ; 52
 PUSH BX                        ; 53
 PUSH SP                        ; 54
 PUSH BP                        ; 55
 PUSH SI                        ; 56
 PUSH DI                        ; 57
 PUSH ES                        ; 06
 PUSH CS                        ; 0E
 PUSH SS                        ; 16
 PUSH DS                        ; 1E
 PUSH WORD [BX+SI]              ; FF30
 PUSH WORD [BP]                 ; FF7600
 PUSH WORD [DI+5]               ; FF7505
 PUSH WORD [BX+DI-300]          ; FFB1D4FE
 PUSH WORD [4660]               ; FF363412
 PUSH WORD [ES:BX+SI+1]         ; 26FF7001
 POP AX                         ; 58
 POP CX                         ; 59
 POP DX                         ; 5A
 POP BX                         ; 5B
 POP SP                         ; 5C
 POP BP                         ; 5D
 POP SI                         ; 5E
 POP DI                         ; 5F
 POP ES                         ; 07
 POP SS                         ; 17
 POP DS                         ; 1F
 POP WORD [BX+SI]               ; 8F00
 POP WORD [BP]                  ; 8F4600
 POP WORD [DI+5]                ; 8F4505
 POP WORD [BX+DI-300]           ; 8F81D4FE
 POP WORD [4660]                ; 8F063412
 POP WORD [ES:BX+SI+1]          ; 268F4001
 IN AL,0                        ; E400
 IN AX,0                        ; E500
 OUT 0,AL                       ; E600
 OUT 0,AX                       ; E700
 INT 0                          ; CD00
 AAM 0                          ; D400
 AAD 0                          ; D500
 IN AL,1                        ; E401
 IN AX,1                        ; E501
 OUT 1,AL                       ; E601
 OUT 1,AX                       ; E701
 INT 1                          ; CD01
 AAM 1                          ; D401
 AAD 1                          ; D501
 IN AL,127                      ; E47F
 IN AX,127                      ; E57F
 OUT 127,AL                     ; E67F
 OUT 127,AX                     ; E77F
 INT 127                        ; CD7F
 AAM 127                        ; D47F
 AAD 127                        ; D57F
 IN AL,128                      ; E480
 IN AX,128                      ; E580
 OUT 128,AL                     ; E680
 OUT 128,AX                     ; E780
 INT 128                        ; CD80
 AAM 128                        ; D480
 AAD 128                        ; D580
 IN AL,255                      ; E4FF
 IN AX,255                      ; E5FF
 OUT 255,AL                     ; E6FF
 OUT 255,AX                     ; E7FF
 INT 255                        ; CDFF
 AAM 255                        ; D4FF
 AAD 255                        ; D5FF
 IN AL,DX                       ; EC
 IN AX,DX                       ; ED
 OUT DX,AL                      ; EE
 OUT DX,AX                      ; EF
 RET 0                          ; C20000
 RETN 0                         ; C20000
 RETF 0                         ; CA0000
 RET 2                          ; C20200
 RETN 2                         ; C20200
 RETF 2                         ; CA0200
 RET 65535                      ; C2FFFF
 RETN 65535                     ; C2FFFF
 RETF 65535                     ; CAFFFF
 REP MOVSB                      ; F3A4
 REP MOVSW                      ; F3A5
 REP CMPSB                      ; F3A6
 REP CMPSW                      ; F3A7
 REP STOSB                      ; F3AA
 REP STOSW                      ; F3AB
 REP LODSB                      ; F3AC
 REP LODSW                      ; F3AD
 REP SCASB                      ; F3AE
 REP SCASW                      ; F3AF
 REPE MOVSB                     ; F3A4
 REPE MOVSW                     ; F3A5
 REPE CMPSB                     ; F3A6
 REPE CMPSW                     ; F3A7
 REPE STOSB                     ; F3AA
 REPE STOSW                     ; F3AB
 REPE LODSB                     ; F3AC
 REPE LODSW                     ; F3AD
 REPE SCASB                     ; F3AE
 REPE SCASW                     ; F3AF
 REPZ MOVSB                     ; F3A4
 REPZ MOVSW                     ; F3A5
 REPZ CMPSB                     ; F3A6
 REPZ CMPSW                     ; F3A7
 REPZ STOSB                     ; F3AA
 REPZ STOSW                     ; F3AB
 REPZ LODSB                     ; F3AC
 REPZ LODSW                     ; F3AD
 REPZ SCASB                     ; F3AE
 REPZ SCASW                     ; F3AF
 REPNE MOVSB                    ; F2A4
 REPNE MOVSW                    ; F2A5
 REPNE CMPSB                    ; F2A6
 REPNE CMPSW                    ; F2A7
 REPNE STOSB                    ; F2AA
 REPNE STOSW                    ; F2AB
 REPNE LODSB                    ; F2AC
 REPNE LODSW                    ; F2AD
 REPNE SCASB                    ; F2AE
 REPNE SCASW                    ; F2AF
 REPNZ MOVSB                    ; F2A4
 REPNZ MOVSW                    ; F2A5
 REPNZ CMPSB                    ; F2A6
 REPNZ CMPSW                    ; F2A7
 REPNZ STOSB                    ; F2AA
 REPNZ STOSW                    ; F2AB
 REPNZ LODSB                    ; F2AC
 REPNZ LODSW                    ; F2AD
 REPNZ SCASB                    ; F2AE
 REPNZ SCASW                    ; F2AF
 ES MOVSB                       ; 26A4
 ES MOVSW                       ; 26A5
 ES CMPSB                       ; 26A6
 ES CMPSW                       ; 26A7
 ES STOSB                       ; 26AA
 ES STOSW                       ; 26AB
 ES LODSB                       ; 26AC
 ES LODSW                       ; 26AD
 ES SCASB                       ; 26AE
 ES SCASW                       ; 26AF
 CS MOVSB                       ; 2EA4
 CS MOVSW                       ; 2EA5
 CS CMPSB                       ; 2EA6
 CS CMPSW                       ; 2EA7
 CS STOSB                       ; 2EAA
 CS STOSW                       ; 2EAB
 CS LODSB                       ; 2EAC
 CS LODSW                       ; 2EAD
 CS SCASB                       ; 2EAE
 CS SCASW                       ; 2EAF
 SS MOVSB                       ; 36A4
 SS MOVSW                       ; 36A5
 SS CMPSB                       ; 36A6
 SS CMPSW                       ; 36A7
 SS STOSB                       ; 36AA
 SS STOSW                       ; 36AB
 SS LODSB                       ; 36AC
 SS LODSW                       ; 36AD
 SS SCASB                       ; 36AE
 SS SCASW                       ; 36AF
 DS MOVSB                       ; 3EA4
 DS MOVSW                       ; 3EA5
 DS CMPSB                       ; 3EA6
 DS CMPSW                       ; 3EA7
 DS STOSB                       ; 3EAA
 DS STOSW                       ; 3EAB
 DS LODSB                       ; 3EAC
 DS LODSW                       ; 3EAD
 DS SCASB                       ; 3EAE
 DS SCASW                       ; 3EAF
 MOVSB                          ; A4
 MOVSW                          ; A5
 CMPSB                          ; A6
 CMPSW                          ; A7
 STOSB                          ; AA
 STOSW                          ; AB
 LODSB                          ; AC
 LODSW                          ; AD
 SCASB                          ; AE
 SCASW                          ; AF
 DAA                            ; 27
 DAS                            ; 2F
 AAA                            ; 37
 AAS                            ; 3F
 NOP                            ; 90
 CBW                            ; 98
 CWD                            ; 99
 WAIT                           ; 9B
 FWAIT                          ; 9B
 PUSHF                          ; 9C
 POPF                           ; 9D
 SAHF                           ; 9E
 LAHF                           ; 9F
 INT3                           ; CC
 INTO                           ; CE
 IRET                           ; CF
 XLAT                           ; D7
 XLATB                          ; D7
 HLT                            ; F4
 CMC                            ; F5
 CLC                            ; F8
 STC                            ; F9
 CLI                            ; FA
 STI                            ; FB
 CLD                            ; FC
 STD                            ; FD
 AAM                            ; D40A
 AAD                            ; D50A
 RET                            ; C3
 RETN                           ; C3
 RETF                           ; CB
 REP                            ; F3
 REPE                           ; F3
 REPZ                           ; F3
 REPNE                          ; F2
 REPNZ                          ; F2
 LOCK                           ; F0
 ES                             ; 26
 CS                             ; 2E
 SS                             ; 36
 DS                             ; 3E
 JMP AX                         ; FFE0
 JMP CX                         ; FFE1
 JMP DX                         ; FFE2
 JMP BX                         ; FFE3
 JMP SP                         ; FFE4
 JMP BP                         ; FFE5
 JMP SI                         ; FFE6
 JMP DI                         ; FFE7
 JMP [BX+SI]                    ; FF20
 JMP [BP]                       ; FF6600
 JMP [DI+5]                     ; FF6505
 JMP [BX+DI-300]                ; FFA1D4FE
 JMP [4660]                     ; FF263412
 JMP [ES:BX+SI+1]               ; 26FF6001
 JMP WORD [BX+SI]               ; FF20
 JMP WORD [BP]                  ; FF6600
 JMP WORD [DI+5]                ; FF6505
 JMP WORD [BX+DI-300]           ; FFA1D4FE
 JMP WORD [4660]                ; FF263412
 JMP WORD [ES:BX+SI+1]          ; 26FF6001
 JMP FAR [BX+SI]                ; FF28
 JMP FAR [BP]                   ; FF6E00
 JMP FAR [DI+5]                 ; FF6D05
 JMP FAR [BX+DI-300]            ; FFA9D4FE
 JMP FAR [4660]                 ; FF2E3412
 JMP FAR [ES:BX+SI+1]           ; 26FF6801
 JMP 4660:22136                 ; EA78563412
 JMP 0:0                        ; EA00000000
 JMP 65535:65535                ; EAFFFFFFFF
 CALL AX                        ; FFD0
 CALL CX                        ; FFD1
 CALL DX                        ; FFD2
 CALL BX                        ; FFD3
 CALL SP                        ; FFD4
 CALL BP                        ; FFD5
 CALL SI                        ; FFD6
 CALL DI                        ; FFD7
 CALL [BX+SI]                   ; FF10
 CALL [BP]                      ; FF5600
 CALL [DI+5]                    ; FF5505
 CALL [BX+DI-300]               ; FF91D4FE
 CALL [4660]                    ; FF163412
 CALL [ES:BX+SI+1]              ; 26FF5001
 CALL WORD [BX+SI]              ; FF10
 CALL WORD [BP]                 ; FF5600
 CALL WORD [DI+5]               ; FF5505
 CALL WORD [BX+DI-300]          ; FF91D4FE
 CALL WORD [4660]               ; FF163412
 CALL WORD [ES:BX+SI+1]         ; 26FF5001
 CALL FAR [BX+SI]               ; FF18
 CALL FAR [BP]                  ; FF5E00
 CALL FAR [DI+5]                ; FF5D05
 CALL FAR [BX+DI-300]           ; FF99D4FE
 CALL FAR [4660]                ; FF1E3412
 CALL FAR [ES:BX+SI+1]          ; 26FF5801
 CALL 4660:22136                ; 9A78563412
 CALL 0:0                       ; 9A00000000
 CALL 65535:65535               ; 9AFFFFFFFF
BACK: NOP                       ; 90
 JMP FWD                        ; E90F00
 JMP SHORT FWD                  ; EB0D
 CALL FWD                       ; E80A00
 MOV AX,[BX+FWD]                ; 8B870142
 ADD BX,FWD                     ; 81C30142
 JMP BACK                       ; EBED
FWD: NOP                        ; 90
 .END
