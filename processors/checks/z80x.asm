; Z80X.ASM - every Z80 and undocumented instruction form; the comment of each line
; holds the bytes GNU as gives for it. Check with:
;   astarn Z80X/L/R    then    cmtcheck Z80X /N
; Written by tests/processors/gencheck.py; do not edit by hand.

 .PROC Z80
 .PROCSET UNDOC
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
 JR L0+4                        ; 1880
 JR L0+132                      ; 18FE
 JR L0+136                      ; 1800
 JR L0+143                      ; 1805
 JR L0+267                      ; 187F
 JR NZ,L0+14                    ; 2080
 JR NZ,L0+142                   ; 20FE
 JR NZ,L0+146                   ; 2000
 JR NZ,L0+153                   ; 2005
 JR NZ,L0+277                   ; 207F
 JR Z,L0+24                     ; 2880
 JR Z,L0+152                    ; 28FE
 JR Z,L0+156                    ; 2800
 JR Z,L0+163                    ; 2805
 JR Z,L0+287                    ; 287F
 JR NC,L0+34                    ; 3080
 JR NC,L0+162                   ; 30FE
 JR NC,L0+166                   ; 3000
 JR NC,L0+173                   ; 3005
 JR NC,L0+297                   ; 307F
 JR C,L0+44                     ; 3880
 JR C,L0+172                    ; 38FE
 JR C,L0+176                    ; 3800
 JR C,L0+183                    ; 3805
 JR C,L0+307                    ; 387F
 DJNZ L0+54                     ; 1080
 DJNZ L0+182                    ; 10FE
 DJNZ L0+186                    ; 1000
 DJNZ L0+193                    ; 1005
 DJNZ L0+317                    ; 107F
 JP FWD                         ; C3CE00
 CALL FWD                       ; CDCE00
 LD HL,FWD                      ; 21CE00
 LD A,(FWD)                     ; 3ACE00
 JR FWD                         ; 1802
 DJNZ FWD                       ; 1000
FWD: LD B,B                     ; 40
 LD B,C                         ; 41
 LD B,D                         ; 42
 LD B,E                         ; 43
 LD B,H                         ; 44
 LD B,L                         ; 45
 LD B,A                         ; 47
 LD B,0                         ; 0600
 LD B,1                         ; 0601
 LD B,127                       ; 067F
 LD B,128                       ; 0680
 LD B,255                       ; 06FF
 LD B,(HL)                      ; 46
 LD (HL),B                      ; 70
 LD B,(IX-128)                  ; DD4680
 LD (IX-128),B                  ; DD7080
 LD B,(IX-1)                    ; DD46FF
 LD (IX-1),B                    ; DD70FF
 LD B,(IX+0)                    ; DD4600
 LD (IX+0),B                    ; DD7000
 LD B,(IX+1)                    ; DD4601
 LD (IX+1),B                    ; DD7001
 LD B,(IX+127)                  ; DD467F
 LD (IX+127),B                  ; DD707F
 LD B,(IY-128)                  ; FD4680
 LD (IY-128),B                  ; FD7080
 LD B,(IY-1)                    ; FD46FF
 LD (IY-1),B                    ; FD70FF
 LD B,(IY+0)                    ; FD4600
 LD (IY+0),B                    ; FD7000
 LD B,(IY+1)                    ; FD4601
 LD (IY+1),B                    ; FD7001
 LD B,(IY+127)                  ; FD467F
 LD (IY+127),B                  ; FD707F
 LD C,B                         ; 48
 LD C,C                         ; 49
 LD C,D                         ; 4A
 LD C,E                         ; 4B
 LD C,H                         ; 4C
 LD C,L                         ; 4D
 LD C,A                         ; 4F
 LD C,0                         ; 0E00
 LD C,1                         ; 0E01
 LD C,127                       ; 0E7F
 LD C,128                       ; 0E80
 LD C,255                       ; 0EFF
 LD C,(HL)                      ; 4E
 LD (HL),C                      ; 71
 LD C,(IX-128)                  ; DD4E80
 LD (IX-128),C                  ; DD7180
 LD C,(IX-1)                    ; DD4EFF
 LD (IX-1),C                    ; DD71FF
 LD C,(IX+0)                    ; DD4E00
 LD (IX+0),C                    ; DD7100
 LD C,(IX+1)                    ; DD4E01
 LD (IX+1),C                    ; DD7101
 LD C,(IX+127)                  ; DD4E7F
 LD (IX+127),C                  ; DD717F
 LD C,(IY-128)                  ; FD4E80
 LD (IY-128),C                  ; FD7180
 LD C,(IY-1)                    ; FD4EFF
 LD (IY-1),C                    ; FD71FF
 LD C,(IY+0)                    ; FD4E00
 LD (IY+0),C                    ; FD7100
 LD C,(IY+1)                    ; FD4E01
 LD (IY+1),C                    ; FD7101
 LD C,(IY+127)                  ; FD4E7F
 LD (IY+127),C                  ; FD717F
 LD D,B                         ; 50
 LD D,C                         ; 51
 LD D,D                         ; 52
 LD D,E                         ; 53
 LD D,H                         ; 54
 LD D,L                         ; 55
 LD D,A                         ; 57
 LD D,0                         ; 1600
 LD D,1                         ; 1601
 LD D,127                       ; 167F
 LD D,128                       ; 1680
 LD D,255                       ; 16FF
 LD D,(HL)                      ; 56
 LD (HL),D                      ; 72
 LD D,(IX-128)                  ; DD5680
 LD (IX-128),D                  ; DD7280
 LD D,(IX-1)                    ; DD56FF
 LD (IX-1),D                    ; DD72FF
 LD D,(IX+0)                    ; DD5600
 LD (IX+0),D                    ; DD7200
 LD D,(IX+1)                    ; DD5601
 LD (IX+1),D                    ; DD7201
 LD D,(IX+127)                  ; DD567F
 LD (IX+127),D                  ; DD727F
 LD D,(IY-128)                  ; FD5680
 LD (IY-128),D                  ; FD7280
 LD D,(IY-1)                    ; FD56FF
 LD (IY-1),D                    ; FD72FF
 LD D,(IY+0)                    ; FD5600
 LD (IY+0),D                    ; FD7200
 LD D,(IY+1)                    ; FD5601
 LD (IY+1),D                    ; FD7201
 LD D,(IY+127)                  ; FD567F
 LD (IY+127),D                  ; FD727F
 LD E,B                         ; 58
 LD E,C                         ; 59
 LD E,D                         ; 5A
 LD E,E                         ; 5B
 LD E,H                         ; 5C
 LD E,L                         ; 5D
 LD E,A                         ; 5F
 LD E,0                         ; 1E00
 LD E,1                         ; 1E01
 LD E,127                       ; 1E7F
 LD E,128                       ; 1E80
 LD E,255                       ; 1EFF
 LD E,(HL)                      ; 5E
 LD (HL),E                      ; 73
 LD E,(IX-128)                  ; DD5E80
 LD (IX-128),E                  ; DD7380
 LD E,(IX-1)                    ; DD5EFF
 LD (IX-1),E                    ; DD73FF
 LD E,(IX+0)                    ; DD5E00
 LD (IX+0),E                    ; DD7300
 LD E,(IX+1)                    ; DD5E01
 LD (IX+1),E                    ; DD7301
 LD E,(IX+127)                  ; DD5E7F
 LD (IX+127),E                  ; DD737F
 LD E,(IY-128)                  ; FD5E80
 LD (IY-128),E                  ; FD7380
 LD E,(IY-1)                    ; FD5EFF
 LD (IY-1),E                    ; FD73FF
 LD E,(IY+0)                    ; FD5E00
 LD (IY+0),E                    ; FD7300
 LD E,(IY+1)                    ; FD5E01
 LD (IY+1),E                    ; FD7301
 LD E,(IY+127)                  ; FD5E7F
 LD (IY+127),E                  ; FD737F
 LD H,B                         ; 60
 LD H,C                         ; 61
 LD H,D                         ; 62
 LD H,E                         ; 63
 LD H,H                         ; 64
 LD H,L                         ; 65
 LD H,A                         ; 67
 LD H,0                         ; 2600
 LD H,1                         ; 2601
 LD H,127                       ; 267F
 LD H,128                       ; 2680
 LD H,255                       ; 26FF
 LD H,(HL)                      ; 66
 LD (HL),H                      ; 74
 LD H,(IX-128)                  ; DD6680
 LD (IX-128),H                  ; DD7480
 LD H,(IX-1)                    ; DD66FF
 LD (IX-1),H                    ; DD74FF
 LD H,(IX+0)                    ; DD6600
 LD (IX+0),H                    ; DD7400
 LD H,(IX+1)                    ; DD6601
 LD (IX+1),H                    ; DD7401
 LD H,(IX+127)                  ; DD667F
 LD (IX+127),H                  ; DD747F
 LD H,(IY-128)                  ; FD6680
 LD (IY-128),H                  ; FD7480
 LD H,(IY-1)                    ; FD66FF
 LD (IY-1),H                    ; FD74FF
 LD H,(IY+0)                    ; FD6600
 LD (IY+0),H                    ; FD7400
 LD H,(IY+1)                    ; FD6601
 LD (IY+1),H                    ; FD7401
 LD H,(IY+127)                  ; FD667F
 LD (IY+127),H                  ; FD747F
 LD L,B                         ; 68
 LD L,C                         ; 69
 LD L,D                         ; 6A
 LD L,E                         ; 6B
 LD L,H                         ; 6C
 LD L,L                         ; 6D
 LD L,A                         ; 6F
 LD L,0                         ; 2E00
 LD L,1                         ; 2E01
 LD L,127                       ; 2E7F
 LD L,128                       ; 2E80
 LD L,255                       ; 2EFF
 LD L,(HL)                      ; 6E
 LD (HL),L                      ; 75
 LD L,(IX-128)                  ; DD6E80
 LD (IX-128),L                  ; DD7580
 LD L,(IX-1)                    ; DD6EFF
 LD (IX-1),L                    ; DD75FF
 LD L,(IX+0)                    ; DD6E00
 LD (IX+0),L                    ; DD7500
 LD L,(IX+1)                    ; DD6E01
 LD (IX+1),L                    ; DD7501
 LD L,(IX+127)                  ; DD6E7F
 LD (IX+127),L                  ; DD757F
 LD L,(IY-128)                  ; FD6E80
 LD (IY-128),L                  ; FD7580
 LD L,(IY-1)                    ; FD6EFF
 LD (IY-1),L                    ; FD75FF
 LD L,(IY+0)                    ; FD6E00
 LD (IY+0),L                    ; FD7500
 LD L,(IY+1)                    ; FD6E01
 LD (IY+1),L                    ; FD7501
 LD L,(IY+127)                  ; FD6E7F
 LD (IY+127),L                  ; FD757F
 LD A,B                         ; 78
 LD A,C                         ; 79
 LD A,D                         ; 7A
 LD A,E                         ; 7B
 LD A,H                         ; 7C
 LD A,L                         ; 7D
 LD A,A                         ; 7F
 LD A,0                         ; 3E00
 LD A,1                         ; 3E01
 LD A,127                       ; 3E7F
 LD A,128                       ; 3E80
 LD A,255                       ; 3EFF
 LD A,(HL)                      ; 7E
 LD (HL),A                      ; 77
 LD A,(IX-128)                  ; DD7E80
 LD (IX-128),A                  ; DD7780
 LD A,(IX-1)                    ; DD7EFF
 LD (IX-1),A                    ; DD77FF
 LD A,(IX+0)                    ; DD7E00
 LD (IX+0),A                    ; DD7700
 LD A,(IX+1)                    ; DD7E01
 LD (IX+1),A                    ; DD7701
 LD A,(IX+127)                  ; DD7E7F
 LD (IX+127),A                  ; DD777F
 LD A,(IY-128)                  ; FD7E80
 LD (IY-128),A                  ; FD7780
 LD A,(IY-1)                    ; FD7EFF
 LD (IY-1),A                    ; FD77FF
 LD A,(IY+0)                    ; FD7E00
 LD (IY+0),A                    ; FD7700
 LD A,(IY+1)                    ; FD7E01
 LD (IY+1),A                    ; FD7701
 LD A,(IY+127)                  ; FD7E7F
 LD (IY+127),A                  ; FD777F
 LD (HL),0                      ; 3600
 LD (HL),1                      ; 3601
 LD (HL),127                    ; 367F
 LD (HL),128                    ; 3680
 LD (HL),255                    ; 36FF
 LD (IX-128),0                  ; DD368000
 LD (IX-128),1                  ; DD368001
 LD (IX-128),127                ; DD36807F
 LD (IX-128),128                ; DD368080
 LD (IX-128),255                ; DD3680FF
 LD (IX-1),0                    ; DD36FF00
 LD (IX-1),1                    ; DD36FF01
 LD (IX-1),127                  ; DD36FF7F
 LD (IX-1),128                  ; DD36FF80
 LD (IX-1),255                  ; DD36FFFF
 LD (IX+0),0                    ; DD360000
 LD (IX+0),1                    ; DD360001
 LD (IX+0),127                  ; DD36007F
 LD (IX+0),128                  ; DD360080
 LD (IX+0),255                  ; DD3600FF
 LD (IX+1),0                    ; DD360100
 LD (IX+1),1                    ; DD360101
 LD (IX+1),127                  ; DD36017F
 LD (IX+1),128                  ; DD360180
 LD (IX+1),255                  ; DD3601FF
 LD (IX+127),0                  ; DD367F00
 LD (IX+127),1                  ; DD367F01
 LD (IX+127),127                ; DD367F7F
 LD (IX+127),128                ; DD367F80
 LD (IX+127),255                ; DD367FFF
 LD (IY-128),0                  ; FD368000
 LD (IY-128),1                  ; FD368001
 LD (IY-128),127                ; FD36807F
 LD (IY-128),128                ; FD368080
 LD (IY-128),255                ; FD3680FF
 LD (IY-1),0                    ; FD36FF00
 LD (IY-1),1                    ; FD36FF01
 LD (IY-1),127                  ; FD36FF7F
 LD (IY-1),128                  ; FD36FF80
 LD (IY-1),255                  ; FD36FFFF
 LD (IY+0),0                    ; FD360000
 LD (IY+0),1                    ; FD360001
 LD (IY+0),127                  ; FD36007F
 LD (IY+0),128                  ; FD360080
 LD (IY+0),255                  ; FD3600FF
 LD (IY+1),0                    ; FD360100
 LD (IY+1),1                    ; FD360101
 LD (IY+1),127                  ; FD36017F
 LD (IY+1),128                  ; FD360180
 LD (IY+1),255                  ; FD3601FF
 LD (IY+127),0                  ; FD367F00
 LD (IY+127),1                  ; FD367F01
 LD (IY+127),127                ; FD367F7F
 LD (IY+127),128                ; FD367F80
 LD (IY+127),255                ; FD367FFF
 LD A,(BC)                      ; 0A
 LD A,(DE)                      ; 1A
 LD (BC),A                      ; 02
 LD (DE),A                      ; 12
 LD A,I                         ; ED57
 LD A,R                         ; ED5F
 LD I,A                         ; ED47
 LD R,A                         ; ED4F
 LD A,(0)                       ; 3A0000
 LD (0),A                       ; 320000
 LD A,(4660)                    ; 3A3412
 LD (4660),A                    ; 323412
 LD A,(65535)                   ; 3AFFFF
 LD (65535),A                   ; 32FFFF
 LD BC,0                        ; 010000
 LD BC,(0)                      ; ED4B0000
 LD (0),BC                      ; ED430000
 LD BC,4660                     ; 013412
 LD BC,(4660)                   ; ED4B3412
 LD (4660),BC                   ; ED433412
 LD BC,65535                    ; 01FFFF
 LD BC,(65535)                  ; ED4BFFFF
 LD (65535),BC                  ; ED43FFFF
 LD DE,0                        ; 110000
 LD DE,(0)                      ; ED5B0000
 LD (0),DE                      ; ED530000
 LD DE,4660                     ; 113412
 LD DE,(4660)                   ; ED5B3412
 LD (4660),DE                   ; ED533412
 LD DE,65535                    ; 11FFFF
 LD DE,(65535)                  ; ED5BFFFF
 LD (65535),DE                  ; ED53FFFF
 LD HL,0                        ; 210000
 LD HL,(0)                      ; 2A0000
 LD (0),HL                      ; 220000
 LD HL,4660                     ; 213412
 LD HL,(4660)                   ; 2A3412
 LD (4660),HL                   ; 223412
 LD HL,65535                    ; 21FFFF
 LD HL,(65535)                  ; 2AFFFF
 LD (65535),HL                  ; 22FFFF
 LD SP,0                        ; 310000
 LD SP,(0)                      ; ED7B0000
 LD (0),SP                      ; ED730000
 LD SP,4660                     ; 313412
 LD SP,(4660)                   ; ED7B3412
 LD (4660),SP                   ; ED733412
 LD SP,65535                    ; 31FFFF
 LD SP,(65535)                  ; ED7BFFFF
 LD (65535),SP                  ; ED73FFFF
 LD IX,0                        ; DD210000
 LD IX,(0)                      ; DD2A0000
 LD (0),IX                      ; DD220000
 LD IX,4660                     ; DD213412
 LD IX,(4660)                   ; DD2A3412
 LD (4660),IX                   ; DD223412
 LD IX,65535                    ; DD21FFFF
 LD IX,(65535)                  ; DD2AFFFF
 LD (65535),IX                  ; DD22FFFF
 LD IY,0                        ; FD210000
 LD IY,(0)                      ; FD2A0000
 LD (0),IY                      ; FD220000
 LD IY,4660                     ; FD213412
 LD IY,(4660)                   ; FD2A3412
 LD (4660),IY                   ; FD223412
 LD IY,65535                    ; FD21FFFF
 LD IY,(65535)                  ; FD2AFFFF
 LD (65535),IY                  ; FD22FFFF
 LD SP,HL                       ; F9
 LD SP,IX                       ; DDF9
 LD SP,IY                       ; FDF9
 PUSH BC                        ; C5
 POP BC                         ; C1
 PUSH DE                        ; D5
 POP DE                         ; D1
 PUSH HL                        ; E5
 POP HL                         ; E1
 PUSH AF                        ; F5
 POP AF                         ; F1
 PUSH IX                        ; DDE5
 POP IX                         ; DDE1
 PUSH IY                        ; FDE5
 POP IY                         ; FDE1
 EX DE,HL                       ; EB
 EX AF,AF'                      ; 08
 EXX                            ; D9
 EX (SP),HL                     ; E3
 EX (SP),IX                     ; DDE3
 EX (SP),IY                     ; FDE3
 LDI                            ; EDA0
 LDIR                           ; EDB0
 LDD                            ; EDA8
 LDDR                           ; EDB8
 CPI                            ; EDA1
 CPIR                           ; EDB1
 CPD                            ; EDA9
 CPDR                           ; EDB9
 ADD A,B                        ; 80
 ADD A,C                        ; 81
 ADD A,D                        ; 82
 ADD A,E                        ; 83
 ADD A,H                        ; 84
 ADD A,L                        ; 85
 ADD A,A                        ; 87
 ADD A,(HL)                     ; 86
 ADD A,(IX-128)                 ; DD8680
 ADD A,(IX-1)                   ; DD86FF
 ADD A,(IX+0)                   ; DD8600
 ADD A,(IX+1)                   ; DD8601
 ADD A,(IX+127)                 ; DD867F
 ADD A,(IY-128)                 ; FD8680
 ADD A,(IY-1)                   ; FD86FF
 ADD A,(IY+0)                   ; FD8600
 ADD A,(IY+1)                   ; FD8601
 ADD A,(IY+127)                 ; FD867F
 ADD A,0                        ; C600
 ADD A,1                        ; C601
 ADD A,127                      ; C67F
 ADD A,128                      ; C680
 ADD A,255                      ; C6FF
 ADC A,B                        ; 88
 ADC A,C                        ; 89
 ADC A,D                        ; 8A
 ADC A,E                        ; 8B
 ADC A,H                        ; 8C
 ADC A,L                        ; 8D
 ADC A,A                        ; 8F
 ADC A,(HL)                     ; 8E
 ADC A,(IX-128)                 ; DD8E80
 ADC A,(IX-1)                   ; DD8EFF
 ADC A,(IX+0)                   ; DD8E00
 ADC A,(IX+1)                   ; DD8E01
 ADC A,(IX+127)                 ; DD8E7F
 ADC A,(IY-128)                 ; FD8E80
 ADC A,(IY-1)                   ; FD8EFF
 ADC A,(IY+0)                   ; FD8E00
 ADC A,(IY+1)                   ; FD8E01
 ADC A,(IY+127)                 ; FD8E7F
 ADC A,0                        ; CE00
 ADC A,1                        ; CE01
 ADC A,127                      ; CE7F
 ADC A,128                      ; CE80
 ADC A,255                      ; CEFF
 SUB B                          ; 90
 SUB C                          ; 91
 SUB D                          ; 92
 SUB E                          ; 93
 SUB H                          ; 94
 SUB L                          ; 95
 SUB A                          ; 97
 SUB (HL)                       ; 96
 SUB (IX-128)                   ; DD9680
 SUB (IX-1)                     ; DD96FF
 SUB (IX+0)                     ; DD9600
 SUB (IX+1)                     ; DD9601
 SUB (IX+127)                   ; DD967F
 SUB (IY-128)                   ; FD9680
 SUB (IY-1)                     ; FD96FF
 SUB (IY+0)                     ; FD9600
 SUB (IY+1)                     ; FD9601
 SUB (IY+127)                   ; FD967F
 SUB 0                          ; D600
 SUB 1                          ; D601
 SUB 127                        ; D67F
 SUB 128                        ; D680
 SUB 255                        ; D6FF
 SBC A,B                        ; 98
 SBC A,C                        ; 99
 SBC A,D                        ; 9A
 SBC A,E                        ; 9B
 SBC A,H                        ; 9C
 SBC A,L                        ; 9D
 SBC A,A                        ; 9F
 SBC A,(HL)                     ; 9E
 SBC A,(IX-128)                 ; DD9E80
 SBC A,(IX-1)                   ; DD9EFF
 SBC A,(IX+0)                   ; DD9E00
 SBC A,(IX+1)                   ; DD9E01
 SBC A,(IX+127)                 ; DD9E7F
 SBC A,(IY-128)                 ; FD9E80
 SBC A,(IY-1)                   ; FD9EFF
 SBC A,(IY+0)                   ; FD9E00
 SBC A,(IY+1)                   ; FD9E01
 SBC A,(IY+127)                 ; FD9E7F
 SBC A,0                        ; DE00
 SBC A,1                        ; DE01
 SBC A,127                      ; DE7F
 SBC A,128                      ; DE80
 SBC A,255                      ; DEFF
 AND B                          ; A0
 AND C                          ; A1
 AND D                          ; A2
 AND E                          ; A3
 AND H                          ; A4
 AND L                          ; A5
 AND A                          ; A7
 AND (HL)                       ; A6
 AND (IX-128)                   ; DDA680
 AND (IX-1)                     ; DDA6FF
 AND (IX+0)                     ; DDA600
 AND (IX+1)                     ; DDA601
 AND (IX+127)                   ; DDA67F
 AND (IY-128)                   ; FDA680
 AND (IY-1)                     ; FDA6FF
 AND (IY+0)                     ; FDA600
 AND (IY+1)                     ; FDA601
 AND (IY+127)                   ; FDA67F
 AND 0                          ; E600
 AND 1                          ; E601
 AND 127                        ; E67F
 AND 128                        ; E680
 AND 255                        ; E6FF
 XOR B                          ; A8
 XOR C                          ; A9
 XOR D                          ; AA
 XOR E                          ; AB
 XOR H                          ; AC
 XOR L                          ; AD
 XOR A                          ; AF
 XOR (HL)                       ; AE
 XOR (IX-128)                   ; DDAE80
 XOR (IX-1)                     ; DDAEFF
 XOR (IX+0)                     ; DDAE00
 XOR (IX+1)                     ; DDAE01
 XOR (IX+127)                   ; DDAE7F
 XOR (IY-128)                   ; FDAE80
 XOR (IY-1)                     ; FDAEFF
 XOR (IY+0)                     ; FDAE00
 XOR (IY+1)                     ; FDAE01
 XOR (IY+127)                   ; FDAE7F
 XOR 0                          ; EE00
 XOR 1                          ; EE01
 XOR 127                        ; EE7F
 XOR 128                        ; EE80
 XOR 255                        ; EEFF
 OR B                           ; B0
 OR C                           ; B1
 OR D                           ; B2
 OR E                           ; B3
 OR H                           ; B4
 OR L                           ; B5
 OR A                           ; B7
 OR (HL)                        ; B6
 OR (IX-128)                    ; DDB680
 OR (IX-1)                      ; DDB6FF
 OR (IX+0)                      ; DDB600
 OR (IX+1)                      ; DDB601
 OR (IX+127)                    ; DDB67F
 OR (IY-128)                    ; FDB680
 OR (IY-1)                      ; FDB6FF
 OR (IY+0)                      ; FDB600
 OR (IY+1)                      ; FDB601
 OR (IY+127)                    ; FDB67F
 OR 0                           ; F600
 OR 1                           ; F601
 OR 127                         ; F67F
 OR 128                         ; F680
 OR 255                         ; F6FF
 CP B                           ; B8
 CP C                           ; B9
 CP D                           ; BA
 CP E                           ; BB
 CP H                           ; BC
 CP L                           ; BD
 CP A                           ; BF
 CP (HL)                        ; BE
 CP (IX-128)                    ; DDBE80
 CP (IX-1)                      ; DDBEFF
 CP (IX+0)                      ; DDBE00
 CP (IX+1)                      ; DDBE01
 CP (IX+127)                    ; DDBE7F
 CP (IY-128)                    ; FDBE80
 CP (IY-1)                      ; FDBEFF
 CP (IY+0)                      ; FDBE00
 CP (IY+1)                      ; FDBE01
 CP (IY+127)                    ; FDBE7F
 CP 0                           ; FE00
 CP 1                           ; FE01
 CP 127                         ; FE7F
 CP 128                         ; FE80
 CP 255                         ; FEFF
 INC B                          ; 04
 INC C                          ; 0C
 INC D                          ; 14
 INC E                          ; 1C
 INC H                          ; 24
 INC L                          ; 2C
 INC A                          ; 3C
 INC (HL)                       ; 34
 INC (IX-128)                   ; DD3480
 INC (IX-1)                     ; DD34FF
 INC (IX+0)                     ; DD3400
 INC (IX+1)                     ; DD3401
 INC (IX+127)                   ; DD347F
 INC (IY-128)                   ; FD3480
 INC (IY-1)                     ; FD34FF
 INC (IY+0)                     ; FD3400
 INC (IY+1)                     ; FD3401
 INC (IY+127)                   ; FD347F
 INC BC                         ; 03
 INC DE                         ; 13
 INC HL                         ; 23
 INC SP                         ; 33
 INC IX                         ; DD23
 INC IY                         ; FD23
 DEC B                          ; 05
 DEC C                          ; 0D
 DEC D                          ; 15
 DEC E                          ; 1D
 DEC H                          ; 25
 DEC L                          ; 2D
 DEC A                          ; 3D
 DEC (HL)                       ; 35
 DEC (IX-128)                   ; DD3580
 DEC (IX-1)                     ; DD35FF
 DEC (IX+0)                     ; DD3500
 DEC (IX+1)                     ; DD3501
 DEC (IX+127)                   ; DD357F
 DEC (IY-128)                   ; FD3580
 DEC (IY-1)                     ; FD35FF
 DEC (IY+0)                     ; FD3500
 DEC (IY+1)                     ; FD3501
 DEC (IY+127)                   ; FD357F
 DEC BC                         ; 0B
 DEC DE                         ; 1B
 DEC HL                         ; 2B
 DEC SP                         ; 3B
 DEC IX                         ; DD2B
 DEC IY                         ; FD2B
 DAA                            ; 27
 CPL                            ; 2F
 NEG                            ; ED44
 CCF                            ; 3F
 SCF                            ; 37
 NOP                            ; 00
 HALT                           ; 76
 DI                             ; F3
 EI                             ; FB
 IM 0                           ; ED46
 IM 1                           ; ED56
 IM 2                           ; ED5E
 RLCA                           ; 07
 RLA                            ; 17
 RRCA                           ; 0F
 RRA                            ; 1F
 RLD                            ; ED6F
 RRD                            ; ED67
 EXX                            ; D9
 RETI                           ; ED4D
 RETN                           ; ED45
 RET                            ; C9
 INI                            ; EDA2
 INIR                           ; EDB2
 IND                            ; EDAA
 INDR                           ; EDBA
 OUTI                           ; EDA3
 OTIR                           ; EDB3
 OUTD                           ; EDAB
 OTDR                           ; EDBB
 JP (HL)                        ; E9
 JP (IX)                        ; DDE9
 JP (IY)                        ; FDE9
 ADD HL,BC                      ; 09
 ADC HL,BC                      ; ED4A
 SBC HL,BC                      ; ED42
 ADD HL,DE                      ; 19
 ADC HL,DE                      ; ED5A
 SBC HL,DE                      ; ED52
 ADD HL,HL                      ; 29
 ADC HL,HL                      ; ED6A
 SBC HL,HL                      ; ED62
 ADD HL,SP                      ; 39
 ADC HL,SP                      ; ED7A
 SBC HL,SP                      ; ED72
 ADD IX,BC                      ; DD09
 ADD IX,DE                      ; DD19
 ADD IX,IX                      ; DD29
 ADD IX,SP                      ; DD39
 ADD IY,BC                      ; FD09
 ADD IY,DE                      ; FD19
 ADD IY,IY                      ; FD29
 ADD IY,SP                      ; FD39
 RLC B                          ; CB00
 RLC C                          ; CB01
 RLC D                          ; CB02
 RLC E                          ; CB03
 RLC H                          ; CB04
 RLC L                          ; CB05
 RLC A                          ; CB07
 RLC (HL)                       ; CB06
 RLC (IX-128)                   ; DDCB8006
 RLC (IX-1)                     ; DDCBFF06
 RLC (IX+0)                     ; DDCB0006
 RLC (IX+1)                     ; DDCB0106
 RLC (IX+127)                   ; DDCB7F06
 RLC (IY-128)                   ; FDCB8006
 RLC (IY-1)                     ; FDCBFF06
 RLC (IY+0)                     ; FDCB0006
 RLC (IY+1)                     ; FDCB0106
 RLC (IY+127)                   ; FDCB7F06
 RL B                           ; CB10
 RL C                           ; CB11
 RL D                           ; CB12
 RL E                           ; CB13
 RL H                           ; CB14
 RL L                           ; CB15
 RL A                           ; CB17
 RL (HL)                        ; CB16
 RL (IX-128)                    ; DDCB8016
 RL (IX-1)                      ; DDCBFF16
 RL (IX+0)                      ; DDCB0016
 RL (IX+1)                      ; DDCB0116
 RL (IX+127)                    ; DDCB7F16
 RL (IY-128)                    ; FDCB8016
 RL (IY-1)                      ; FDCBFF16
 RL (IY+0)                      ; FDCB0016
 RL (IY+1)                      ; FDCB0116
 RL (IY+127)                    ; FDCB7F16
 RRC B                          ; CB08
 RRC C                          ; CB09
 RRC D                          ; CB0A
 RRC E                          ; CB0B
 RRC H                          ; CB0C
 RRC L                          ; CB0D
 RRC A                          ; CB0F
 RRC (HL)                       ; CB0E
 RRC (IX-128)                   ; DDCB800E
 RRC (IX-1)                     ; DDCBFF0E
 RRC (IX+0)                     ; DDCB000E
 RRC (IX+1)                     ; DDCB010E
 RRC (IX+127)                   ; DDCB7F0E
 RRC (IY-128)                   ; FDCB800E
 RRC (IY-1)                     ; FDCBFF0E
 RRC (IY+0)                     ; FDCB000E
 RRC (IY+1)                     ; FDCB010E
 RRC (IY+127)                   ; FDCB7F0E
 RR B                           ; CB18
 RR C                           ; CB19
 RR D                           ; CB1A
 RR E                           ; CB1B
 RR H                           ; CB1C
 RR L                           ; CB1D
 RR A                           ; CB1F
 RR (HL)                        ; CB1E
 RR (IX-128)                    ; DDCB801E
 RR (IX-1)                      ; DDCBFF1E
 RR (IX+0)                      ; DDCB001E
 RR (IX+1)                      ; DDCB011E
 RR (IX+127)                    ; DDCB7F1E
 RR (IY-128)                    ; FDCB801E
 RR (IY-1)                      ; FDCBFF1E
 RR (IY+0)                      ; FDCB001E
 RR (IY+1)                      ; FDCB011E
 RR (IY+127)                    ; FDCB7F1E
 SLA B                          ; CB20
 SLA C                          ; CB21
 SLA D                          ; CB22
 SLA E                          ; CB23
 SLA H                          ; CB24
 SLA L                          ; CB25
 SLA A                          ; CB27
 SLA (HL)                       ; CB26
 SLA (IX-128)                   ; DDCB8026
 SLA (IX-1)                     ; DDCBFF26
 SLA (IX+0)                     ; DDCB0026
 SLA (IX+1)                     ; DDCB0126
 SLA (IX+127)                   ; DDCB7F26
 SLA (IY-128)                   ; FDCB8026
 SLA (IY-1)                     ; FDCBFF26
 SLA (IY+0)                     ; FDCB0026
 SLA (IY+1)                     ; FDCB0126
 SLA (IY+127)                   ; FDCB7F26
 SRA B                          ; CB28
 SRA C                          ; CB29
 SRA D                          ; CB2A
 SRA E                          ; CB2B
 SRA H                          ; CB2C
 SRA L                          ; CB2D
 SRA A                          ; CB2F
 SRA (HL)                       ; CB2E
 SRA (IX-128)                   ; DDCB802E
 SRA (IX-1)                     ; DDCBFF2E
 SRA (IX+0)                     ; DDCB002E
 SRA (IX+1)                     ; DDCB012E
 SRA (IX+127)                   ; DDCB7F2E
 SRA (IY-128)                   ; FDCB802E
 SRA (IY-1)                     ; FDCBFF2E
 SRA (IY+0)                     ; FDCB002E
 SRA (IY+1)                     ; FDCB012E
 SRA (IY+127)                   ; FDCB7F2E
 SRL B                          ; CB38
 SRL C                          ; CB39
 SRL D                          ; CB3A
 SRL E                          ; CB3B
 SRL H                          ; CB3C
 SRL L                          ; CB3D
 SRL A                          ; CB3F
 SRL (HL)                       ; CB3E
 SRL (IX-128)                   ; DDCB803E
 SRL (IX-1)                     ; DDCBFF3E
 SRL (IX+0)                     ; DDCB003E
 SRL (IX+1)                     ; DDCB013E
 SRL (IX+127)                   ; DDCB7F3E
 SRL (IY-128)                   ; FDCB803E
 SRL (IY-1)                     ; FDCBFF3E
 SRL (IY+0)                     ; FDCB003E
 SRL (IY+1)                     ; FDCB013E
 SRL (IY+127)                   ; FDCB7F3E
 BIT 0,B                        ; CB40
 BIT 0,C                        ; CB41
 BIT 0,D                        ; CB42
 BIT 0,E                        ; CB43
 BIT 0,H                        ; CB44
 BIT 0,L                        ; CB45
 BIT 0,A                        ; CB47
 BIT 0,(HL)                     ; CB46
 BIT 0,(IX-128)                 ; DDCB8046
 BIT 0,(IY+127)                 ; FDCB7F46
 BIT 1,B                        ; CB48
 BIT 1,C                        ; CB49
 BIT 1,D                        ; CB4A
 BIT 1,E                        ; CB4B
 BIT 1,H                        ; CB4C
 BIT 1,L                        ; CB4D
 BIT 1,A                        ; CB4F
 BIT 1,(HL)                     ; CB4E
 BIT 1,(IX-128)                 ; DDCB804E
 BIT 1,(IY+127)                 ; FDCB7F4E
 BIT 2,B                        ; CB50
 BIT 2,C                        ; CB51
 BIT 2,D                        ; CB52
 BIT 2,E                        ; CB53
 BIT 2,H                        ; CB54
 BIT 2,L                        ; CB55
 BIT 2,A                        ; CB57
 BIT 2,(HL)                     ; CB56
 BIT 2,(IX-128)                 ; DDCB8056
 BIT 2,(IY+127)                 ; FDCB7F56
 BIT 3,B                        ; CB58
 BIT 3,C                        ; CB59
 BIT 3,D                        ; CB5A
 BIT 3,E                        ; CB5B
 BIT 3,H                        ; CB5C
 BIT 3,L                        ; CB5D
 BIT 3,A                        ; CB5F
 BIT 3,(HL)                     ; CB5E
 BIT 3,(IX-128)                 ; DDCB805E
 BIT 3,(IY+127)                 ; FDCB7F5E
 BIT 4,B                        ; CB60
 BIT 4,C                        ; CB61
 BIT 4,D                        ; CB62
 BIT 4,E                        ; CB63
 BIT 4,H                        ; CB64
 BIT 4,L                        ; CB65
 BIT 4,A                        ; CB67
 BIT 4,(HL)                     ; CB66
 BIT 4,(IX-128)                 ; DDCB8066
 BIT 4,(IY+127)                 ; FDCB7F66
 BIT 5,B                        ; CB68
 BIT 5,C                        ; CB69
 BIT 5,D                        ; CB6A
 BIT 5,E                        ; CB6B
 BIT 5,H                        ; CB6C
 BIT 5,L                        ; CB6D
 BIT 5,A                        ; CB6F
 BIT 5,(HL)                     ; CB6E
 BIT 5,(IX-128)                 ; DDCB806E
 BIT 5,(IY+127)                 ; FDCB7F6E
 BIT 6,B                        ; CB70
 BIT 6,C                        ; CB71
 BIT 6,D                        ; CB72
 BIT 6,E                        ; CB73
 BIT 6,H                        ; CB74
 BIT 6,L                        ; CB75
 BIT 6,A                        ; CB77
 BIT 6,(HL)                     ; CB76
 BIT 6,(IX-128)                 ; DDCB8076
 BIT 6,(IY+127)                 ; FDCB7F76
 BIT 7,B                        ; CB78
 BIT 7,C                        ; CB79
 BIT 7,D                        ; CB7A
 BIT 7,E                        ; CB7B
 BIT 7,H                        ; CB7C
 BIT 7,L                        ; CB7D
 BIT 7,A                        ; CB7F
 BIT 7,(HL)                     ; CB7E
 BIT 7,(IX-128)                 ; DDCB807E
 BIT 7,(IY+127)                 ; FDCB7F7E
 SET 0,B                        ; CBC0
 SET 0,C                        ; CBC1
 SET 0,D                        ; CBC2
 SET 0,E                        ; CBC3
 SET 0,H                        ; CBC4
 SET 0,L                        ; CBC5
 SET 0,A                        ; CBC7
 SET 0,(HL)                     ; CBC6
 SET 0,(IX-128)                 ; DDCB80C6
 SET 0,(IY+127)                 ; FDCB7FC6
 SET 1,B                        ; CBC8
 SET 1,C                        ; CBC9
 SET 1,D                        ; CBCA
 SET 1,E                        ; CBCB
 SET 1,H                        ; CBCC
 SET 1,L                        ; CBCD
 SET 1,A                        ; CBCF
 SET 1,(HL)                     ; CBCE
 SET 1,(IX-128)                 ; DDCB80CE
 SET 1,(IY+127)                 ; FDCB7FCE
 SET 2,B                        ; CBD0
 SET 2,C                        ; CBD1
 SET 2,D                        ; CBD2
 SET 2,E                        ; CBD3
 SET 2,H                        ; CBD4
 SET 2,L                        ; CBD5
 SET 2,A                        ; CBD7
 SET 2,(HL)                     ; CBD6
 SET 2,(IX-128)                 ; DDCB80D6
 SET 2,(IY+127)                 ; FDCB7FD6
 SET 3,B                        ; CBD8
 SET 3,C                        ; CBD9
 SET 3,D                        ; CBDA
 SET 3,E                        ; CBDB
 SET 3,H                        ; CBDC
 SET 3,L                        ; CBDD
 SET 3,A                        ; CBDF
 SET 3,(HL)                     ; CBDE
 SET 3,(IX-128)                 ; DDCB80DE
 SET 3,(IY+127)                 ; FDCB7FDE
 SET 4,B                        ; CBE0
 SET 4,C                        ; CBE1
 SET 4,D                        ; CBE2
 SET 4,E                        ; CBE3
 SET 4,H                        ; CBE4
 SET 4,L                        ; CBE5
 SET 4,A                        ; CBE7
 SET 4,(HL)                     ; CBE6
 SET 4,(IX-128)                 ; DDCB80E6
 SET 4,(IY+127)                 ; FDCB7FE6
 SET 5,B                        ; CBE8
 SET 5,C                        ; CBE9
 SET 5,D                        ; CBEA
 SET 5,E                        ; CBEB
 SET 5,H                        ; CBEC
 SET 5,L                        ; CBED
 SET 5,A                        ; CBEF
 SET 5,(HL)                     ; CBEE
 SET 5,(IX-128)                 ; DDCB80EE
 SET 5,(IY+127)                 ; FDCB7FEE
 SET 6,B                        ; CBF0
 SET 6,C                        ; CBF1
 SET 6,D                        ; CBF2
 SET 6,E                        ; CBF3
 SET 6,H                        ; CBF4
 SET 6,L                        ; CBF5
 SET 6,A                        ; CBF7
 SET 6,(HL)                     ; CBF6
 SET 6,(IX-128)                 ; DDCB80F6
 SET 6,(IY+127)                 ; FDCB7FF6
 SET 7,B                        ; CBF8
 SET 7,C                        ; CBF9
 SET 7,D                        ; CBFA
 SET 7,E                        ; CBFB
 SET 7,H                        ; CBFC
 SET 7,L                        ; CBFD
 SET 7,A                        ; CBFF
 SET 7,(HL)                     ; CBFE
 SET 7,(IX-128)                 ; DDCB80FE
 SET 7,(IY+127)                 ; FDCB7FFE
 RES 0,B                        ; CB80
 RES 0,C                        ; CB81
 RES 0,D                        ; CB82
 RES 0,E                        ; CB83
 RES 0,H                        ; CB84
 RES 0,L                        ; CB85
 RES 0,A                        ; CB87
 RES 0,(HL)                     ; CB86
 RES 0,(IX-128)                 ; DDCB8086
 RES 0,(IY+127)                 ; FDCB7F86
 RES 1,B                        ; CB88
 RES 1,C                        ; CB89
 RES 1,D                        ; CB8A
 RES 1,E                        ; CB8B
 RES 1,H                        ; CB8C
 RES 1,L                        ; CB8D
 RES 1,A                        ; CB8F
 RES 1,(HL)                     ; CB8E
 RES 1,(IX-128)                 ; DDCB808E
 RES 1,(IY+127)                 ; FDCB7F8E
 RES 2,B                        ; CB90
 RES 2,C                        ; CB91
 RES 2,D                        ; CB92
 RES 2,E                        ; CB93
 RES 2,H                        ; CB94
 RES 2,L                        ; CB95
 RES 2,A                        ; CB97
 RES 2,(HL)                     ; CB96
 RES 2,(IX-128)                 ; DDCB8096
 RES 2,(IY+127)                 ; FDCB7F96
 RES 3,B                        ; CB98
 RES 3,C                        ; CB99
 RES 3,D                        ; CB9A
 RES 3,E                        ; CB9B
 RES 3,H                        ; CB9C
 RES 3,L                        ; CB9D
 RES 3,A                        ; CB9F
 RES 3,(HL)                     ; CB9E
 RES 3,(IX-128)                 ; DDCB809E
 RES 3,(IY+127)                 ; FDCB7F9E
 RES 4,B                        ; CBA0
 RES 4,C                        ; CBA1
 RES 4,D                        ; CBA2
 RES 4,E                        ; CBA3
 RES 4,H                        ; CBA4
 RES 4,L                        ; CBA5
 RES 4,A                        ; CBA7
 RES 4,(HL)                     ; CBA6
 RES 4,(IX-128)                 ; DDCB80A6
 RES 4,(IY+127)                 ; FDCB7FA6
 RES 5,B                        ; CBA8
 RES 5,C                        ; CBA9
 RES 5,D                        ; CBAA
 RES 5,E                        ; CBAB
 RES 5,H                        ; CBAC
 RES 5,L                        ; CBAD
 RES 5,A                        ; CBAF
 RES 5,(HL)                     ; CBAE
 RES 5,(IX-128)                 ; DDCB80AE
 RES 5,(IY+127)                 ; FDCB7FAE
 RES 6,B                        ; CBB0
 RES 6,C                        ; CBB1
 RES 6,D                        ; CBB2
 RES 6,E                        ; CBB3
 RES 6,H                        ; CBB4
 RES 6,L                        ; CBB5
 RES 6,A                        ; CBB7
 RES 6,(HL)                     ; CBB6
 RES 6,(IX-128)                 ; DDCB80B6
 RES 6,(IY+127)                 ; FDCB7FB6
 RES 7,B                        ; CBB8
 RES 7,C                        ; CBB9
 RES 7,D                        ; CBBA
 RES 7,E                        ; CBBB
 RES 7,H                        ; CBBC
 RES 7,L                        ; CBBD
 RES 7,A                        ; CBBF
 RES 7,(HL)                     ; CBBE
 RES 7,(IX-128)                 ; DDCB80BE
 RES 7,(IY+127)                 ; FDCB7FBE
 JP 0                           ; C30000
 CALL 0                         ; CD0000
 JP NZ,0                        ; C20000
 CALL NZ,0                      ; C40000
 JP Z,0                         ; CA0000
 CALL Z,0                       ; CC0000
 JP NC,0                        ; D20000
 CALL NC,0                      ; D40000
 JP C,0                         ; DA0000
 CALL C,0                       ; DC0000
 JP PO,0                        ; E20000
 CALL PO,0                      ; E40000
 JP PE,0                        ; EA0000
 CALL PE,0                      ; EC0000
 JP P,0                         ; F20000
 CALL P,0                       ; F40000
 JP M,0                         ; FA0000
 CALL M,0                       ; FC0000
 JP 4660                        ; C33412
 CALL 4660                      ; CD3412
 JP NZ,4660                     ; C23412
 CALL NZ,4660                   ; C43412
 JP Z,4660                      ; CA3412
 CALL Z,4660                    ; CC3412
 JP NC,4660                     ; D23412
 CALL NC,4660                   ; D43412
 JP C,4660                      ; DA3412
 CALL C,4660                    ; DC3412
 JP PO,4660                     ; E23412
 CALL PO,4660                   ; E43412
 JP PE,4660                     ; EA3412
 CALL PE,4660                   ; EC3412
 JP P,4660                      ; F23412
 CALL P,4660                    ; F43412
 JP M,4660                      ; FA3412
 CALL M,4660                    ; FC3412
 JP 65535                       ; C3FFFF
 CALL 65535                     ; CDFFFF
 JP NZ,65535                    ; C2FFFF
 CALL NZ,65535                  ; C4FFFF
 JP Z,65535                     ; CAFFFF
 CALL Z,65535                   ; CCFFFF
 JP NC,65535                    ; D2FFFF
 CALL NC,65535                  ; D4FFFF
 JP C,65535                     ; DAFFFF
 CALL C,65535                   ; DCFFFF
 JP PO,65535                    ; E2FFFF
 CALL PO,65535                  ; E4FFFF
 JP PE,65535                    ; EAFFFF
 CALL PE,65535                  ; ECFFFF
 JP P,65535                     ; F2FFFF
 CALL P,65535                   ; F4FFFF
 JP M,65535                     ; FAFFFF
 CALL M,65535                   ; FCFFFF
 RET NZ                         ; C0
 RET Z                          ; C8
 RET NC                         ; D0
 RET C                          ; D8
 RET PO                         ; E0
 RET PE                         ; E8
 RET P                          ; F0
 RET M                          ; F8
 RST 0                          ; C7
 RST 8                          ; CF
 RST 16                         ; D7
 RST 24                         ; DF
 RST 32                         ; E7
 RST 40                         ; EF
 RST 48                         ; F7
 RST 56                         ; FF
 IN A,(0)                       ; DB00
 OUT (0),A                      ; D300
 IN A,(1)                       ; DB01
 OUT (1),A                      ; D301
 IN A,(127)                     ; DB7F
 OUT (127),A                    ; D37F
 IN A,(128)                     ; DB80
 OUT (128),A                    ; D380
 IN A,(255)                     ; DBFF
 OUT (255),A                    ; D3FF
 IN B,(C)                       ; ED40
 OUT (C),B                      ; ED41
 IN C,(C)                       ; ED48
 OUT (C),C                      ; ED49
 IN D,(C)                       ; ED50
 OUT (C),D                      ; ED51
 IN E,(C)                       ; ED58
 OUT (C),E                      ; ED59
 IN H,(C)                       ; ED60
 OUT (C),H                      ; ED61
 IN L,(C)                       ; ED68
 OUT (C),L                      ; ED69
 IN A,(C)                       ; ED78
 OUT (C),A                      ; ED79
 LD IXH,B                       ; DD60
 LD B,IXH                       ; DD44
 LD IXH,C                       ; DD61
 LD C,IXH                       ; DD4C
 LD IXH,D                       ; DD62
 LD D,IXH                       ; DD54
 LD IXH,E                       ; DD63
 LD E,IXH                       ; DD5C
 LD IXH,A                       ; DD67
 LD A,IXH                       ; DD7C
 LD IXH,IXH                     ; DD64
 LD IXH,IXL                     ; DD65
 LD IXH,0                       ; DD2600
 LD IXH,1                       ; DD2601
 LD IXH,127                     ; DD267F
 LD IXH,128                     ; DD2680
 LD IXH,255                     ; DD26FF
 ADD A,IXH                      ; DD84
 ADC A,IXH                      ; DD8C
 SUB IXH                        ; DD94
 SBC A,IXH                      ; DD9C
 AND IXH                        ; DDA4
 XOR IXH                        ; DDAC
 OR IXH                         ; DDB4
 CP IXH                         ; DDBC
 INC IXH                        ; DD24
 DEC IXH                        ; DD25
 LD IXL,B                       ; DD68
 LD B,IXL                       ; DD45
 LD IXL,C                       ; DD69
 LD C,IXL                       ; DD4D
 LD IXL,D                       ; DD6A
 LD D,IXL                       ; DD55
 LD IXL,E                       ; DD6B
 LD E,IXL                       ; DD5D
 LD IXL,A                       ; DD6F
 LD A,IXL                       ; DD7D
 LD IXL,IXH                     ; DD6C
 LD IXL,IXL                     ; DD6D
 LD IXL,0                       ; DD2E00
 LD IXL,1                       ; DD2E01
 LD IXL,127                     ; DD2E7F
 LD IXL,128                     ; DD2E80
 LD IXL,255                     ; DD2EFF
 ADD A,IXL                      ; DD85
 ADC A,IXL                      ; DD8D
 SUB IXL                        ; DD95
 SBC A,IXL                      ; DD9D
 AND IXL                        ; DDA5
 XOR IXL                        ; DDAD
 OR IXL                         ; DDB5
 CP IXL                         ; DDBD
 INC IXL                        ; DD2C
 DEC IXL                        ; DD2D
 LD IYH,B                       ; FD60
 LD B,IYH                       ; FD44
 LD IYH,C                       ; FD61
 LD C,IYH                       ; FD4C
 LD IYH,D                       ; FD62
 LD D,IYH                       ; FD54
 LD IYH,E                       ; FD63
 LD E,IYH                       ; FD5C
 LD IYH,A                       ; FD67
 LD A,IYH                       ; FD7C
 LD IYH,IYH                     ; FD64
 LD IYH,IYL                     ; FD65
 LD IYH,0                       ; FD2600
 LD IYH,1                       ; FD2601
 LD IYH,127                     ; FD267F
 LD IYH,128                     ; FD2680
 LD IYH,255                     ; FD26FF
 ADD A,IYH                      ; FD84
 ADC A,IYH                      ; FD8C
 SUB IYH                        ; FD94
 SBC A,IYH                      ; FD9C
 AND IYH                        ; FDA4
 XOR IYH                        ; FDAC
 OR IYH                         ; FDB4
 CP IYH                         ; FDBC
 INC IYH                        ; FD24
 DEC IYH                        ; FD25
 LD IYL,B                       ; FD68
 LD B,IYL                       ; FD45
 LD IYL,C                       ; FD69
 LD C,IYL                       ; FD4D
 LD IYL,D                       ; FD6A
 LD D,IYL                       ; FD55
 LD IYL,E                       ; FD6B
 LD E,IYL                       ; FD5D
 LD IYL,A                       ; FD6F
 LD A,IYL                       ; FD7D
 LD IYL,IYH                     ; FD6C
 LD IYL,IYL                     ; FD6D
 LD IYL,0                       ; FD2E00
 LD IYL,1                       ; FD2E01
 LD IYL,127                     ; FD2E7F
 LD IYL,128                     ; FD2E80
 LD IYL,255                     ; FD2EFF
 ADD A,IYL                      ; FD85
 ADC A,IYL                      ; FD8D
 SUB IYL                        ; FD95
 SBC A,IYL                      ; FD9D
 AND IYL                        ; FDA5
 XOR IYL                        ; FDAD
 OR IYL                         ; FDB5
 CP IYL                         ; FDBD
 INC IYL                        ; FD2C
 DEC IYL                        ; FD2D
 SLL B                          ; CB30
 SLL C                          ; CB31
 SLL D                          ; CB32
 SLL E                          ; CB33
 SLL H                          ; CB34
 SLL L                          ; CB35
 SLL A                          ; CB37
 SLL (HL)                       ; CB36
 SLL (IX-128)                   ; DDCB8036
 SLL (IX-1)                     ; DDCBFF36
 SLL (IX+0)                     ; DDCB0036
 SLL (IX+1)                     ; DDCB0136
 SLL (IX+127)                   ; DDCB7F36
 SLL (IY-128)                   ; FDCB8036
 SLL (IY-1)                     ; FDCBFF36
 SLL (IY+0)                     ; FDCB0036
 SLL (IY+1)                     ; FDCB0136
 SLL (IY+127)                   ; FDCB7F36
 IN F,(C)                       ; ED70
 IN (C)                         ; ED70
 OUT (C),0                      ; ED71
 RLC (IX-128),B                 ; DDCB8000
 RLC (IY+127),B                 ; FDCB7F00
 RLC (IX-128),C                 ; DDCB8001
 RLC (IY+127),C                 ; FDCB7F01
 RLC (IX-128),D                 ; DDCB8002
 RLC (IY+127),D                 ; FDCB7F02
 RLC (IX-128),E                 ; DDCB8003
 RLC (IY+127),E                 ; FDCB7F03
 RLC (IX-128),H                 ; DDCB8004
 RLC (IY+127),H                 ; FDCB7F04
 RLC (IX-128),L                 ; DDCB8005
 RLC (IY+127),L                 ; FDCB7F05
 RLC (IX-128),A                 ; DDCB8007
 RLC (IY+127),A                 ; FDCB7F07
 RRC (IX-128),B                 ; DDCB8008
 RRC (IY+127),B                 ; FDCB7F08
 RRC (IX-128),C                 ; DDCB8009
 RRC (IY+127),C                 ; FDCB7F09
 RRC (IX-128),D                 ; DDCB800A
 RRC (IY+127),D                 ; FDCB7F0A
 RRC (IX-128),E                 ; DDCB800B
 RRC (IY+127),E                 ; FDCB7F0B
 RRC (IX-128),H                 ; DDCB800C
 RRC (IY+127),H                 ; FDCB7F0C
 RRC (IX-128),L                 ; DDCB800D
 RRC (IY+127),L                 ; FDCB7F0D
 RRC (IX-128),A                 ; DDCB800F
 RRC (IY+127),A                 ; FDCB7F0F
 RL (IX-128),B                  ; DDCB8010
 RL (IY+127),B                  ; FDCB7F10
 RL (IX-128),C                  ; DDCB8011
 RL (IY+127),C                  ; FDCB7F11
 RL (IX-128),D                  ; DDCB8012
 RL (IY+127),D                  ; FDCB7F12
 RL (IX-128),E                  ; DDCB8013
 RL (IY+127),E                  ; FDCB7F13
 RL (IX-128),H                  ; DDCB8014
 RL (IY+127),H                  ; FDCB7F14
 RL (IX-128),L                  ; DDCB8015
 RL (IY+127),L                  ; FDCB7F15
 RL (IX-128),A                  ; DDCB8017
 RL (IY+127),A                  ; FDCB7F17
 RR (IX-128),B                  ; DDCB8018
 RR (IY+127),B                  ; FDCB7F18
 RR (IX-128),C                  ; DDCB8019
 RR (IY+127),C                  ; FDCB7F19
 RR (IX-128),D                  ; DDCB801A
 RR (IY+127),D                  ; FDCB7F1A
 RR (IX-128),E                  ; DDCB801B
 RR (IY+127),E                  ; FDCB7F1B
 RR (IX-128),H                  ; DDCB801C
 RR (IY+127),H                  ; FDCB7F1C
 RR (IX-128),L                  ; DDCB801D
 RR (IY+127),L                  ; FDCB7F1D
 RR (IX-128),A                  ; DDCB801F
 RR (IY+127),A                  ; FDCB7F1F
 SLA (IX-128),B                 ; DDCB8020
 SLA (IY+127),B                 ; FDCB7F20
 SLA (IX-128),C                 ; DDCB8021
 SLA (IY+127),C                 ; FDCB7F21
 SLA (IX-128),D                 ; DDCB8022
 SLA (IY+127),D                 ; FDCB7F22
 SLA (IX-128),E                 ; DDCB8023
 SLA (IY+127),E                 ; FDCB7F23
 SLA (IX-128),H                 ; DDCB8024
 SLA (IY+127),H                 ; FDCB7F24
 SLA (IX-128),L                 ; DDCB8025
 SLA (IY+127),L                 ; FDCB7F25
 SLA (IX-128),A                 ; DDCB8027
 SLA (IY+127),A                 ; FDCB7F27
 SRA (IX-128),B                 ; DDCB8028
 SRA (IY+127),B                 ; FDCB7F28
 SRA (IX-128),C                 ; DDCB8029
 SRA (IY+127),C                 ; FDCB7F29
 SRA (IX-128),D                 ; DDCB802A
 SRA (IY+127),D                 ; FDCB7F2A
 SRA (IX-128),E                 ; DDCB802B
 SRA (IY+127),E                 ; FDCB7F2B
 SRA (IX-128),H                 ; DDCB802C
 SRA (IY+127),H                 ; FDCB7F2C
 SRA (IX-128),L                 ; DDCB802D
 SRA (IY+127),L                 ; FDCB7F2D
 SRA (IX-128),A                 ; DDCB802F
 SRA (IY+127),A                 ; FDCB7F2F
 SLL (IX-128),B                 ; DDCB8030
 SLL (IY+127),B                 ; FDCB7F30
 SLL (IX-128),C                 ; DDCB8031
 SLL (IY+127),C                 ; FDCB7F31
 SLL (IX-128),D                 ; DDCB8032
 SLL (IY+127),D                 ; FDCB7F32
 SLL (IX-128),E                 ; DDCB8033
 SLL (IY+127),E                 ; FDCB7F33
 SLL (IX-128),H                 ; DDCB8034
 SLL (IY+127),H                 ; FDCB7F34
 SLL (IX-128),L                 ; DDCB8035
 SLL (IY+127),L                 ; FDCB7F35
 SLL (IX-128),A                 ; DDCB8037
 SLL (IY+127),A                 ; FDCB7F37
 SRL (IX-128),B                 ; DDCB8038
 SRL (IY+127),B                 ; FDCB7F38
 SRL (IX-128),C                 ; DDCB8039
 SRL (IY+127),C                 ; FDCB7F39
 SRL (IX-128),D                 ; DDCB803A
 SRL (IY+127),D                 ; FDCB7F3A
 SRL (IX-128),E                 ; DDCB803B
 SRL (IY+127),E                 ; FDCB7F3B
 SRL (IX-128),H                 ; DDCB803C
 SRL (IY+127),H                 ; FDCB7F3C
 SRL (IX-128),L                 ; DDCB803D
 SRL (IY+127),L                 ; FDCB7F3D
 SRL (IX-128),A                 ; DDCB803F
 SRL (IY+127),A                 ; FDCB7F3F
 RES 0,(IY-30),B                ; FDCBE280
 RES 0,(IY-30),C                ; FDCBE281
 RES 0,(IY-30),D                ; FDCBE282
 RES 0,(IY-30),E                ; FDCBE283
 RES 0,(IY-30),H                ; FDCBE284
 RES 0,(IY-30),L                ; FDCBE285
 RES 0,(IY-30),A                ; FDCBE287
 RES 1,(IX-21),B                ; DDCBEB88
 RES 1,(IX-21),C                ; DDCBEB89
 RES 1,(IX-21),D                ; DDCBEB8A
 RES 1,(IX-21),E                ; DDCBEB8B
 RES 1,(IX-21),H                ; DDCBEB8C
 RES 1,(IX-21),L                ; DDCBEB8D
 RES 1,(IX-21),A                ; DDCBEB8F
 RES 2,(IY-12),B                ; FDCBF490
 RES 2,(IY-12),C                ; FDCBF491
 RES 2,(IY-12),D                ; FDCBF492
 RES 2,(IY-12),E                ; FDCBF493
 RES 2,(IY-12),H                ; FDCBF494
 RES 2,(IY-12),L                ; FDCBF495
 RES 2,(IY-12),A                ; FDCBF497
 RES 3,(IX-3),B                 ; DDCBFD98
 RES 3,(IX-3),C                 ; DDCBFD99
 RES 3,(IX-3),D                 ; DDCBFD9A
 RES 3,(IX-3),E                 ; DDCBFD9B
 RES 3,(IX-3),H                 ; DDCBFD9C
 RES 3,(IX-3),L                 ; DDCBFD9D
 RES 3,(IX-3),A                 ; DDCBFD9F
 RES 4,(IY+6),B                 ; FDCB06A0
 RES 4,(IY+6),C                 ; FDCB06A1
 RES 4,(IY+6),D                 ; FDCB06A2
 RES 4,(IY+6),E                 ; FDCB06A3
 RES 4,(IY+6),H                 ; FDCB06A4
 RES 4,(IY+6),L                 ; FDCB06A5
 RES 4,(IY+6),A                 ; FDCB06A7
 RES 5,(IX+15),B                ; DDCB0FA8
 RES 5,(IX+15),C                ; DDCB0FA9
 RES 5,(IX+15),D                ; DDCB0FAA
 RES 5,(IX+15),E                ; DDCB0FAB
 RES 5,(IX+15),H                ; DDCB0FAC
 RES 5,(IX+15),L                ; DDCB0FAD
 RES 5,(IX+15),A                ; DDCB0FAF
 RES 6,(IY+24),B                ; FDCB18B0
 RES 6,(IY+24),C                ; FDCB18B1
 RES 6,(IY+24),D                ; FDCB18B2
 RES 6,(IY+24),E                ; FDCB18B3
 RES 6,(IY+24),H                ; FDCB18B4
 RES 6,(IY+24),L                ; FDCB18B5
 RES 6,(IY+24),A                ; FDCB18B7
 RES 7,(IX+33),B                ; DDCB21B8
 RES 7,(IX+33),C                ; DDCB21B9
 RES 7,(IX+33),D                ; DDCB21BA
 RES 7,(IX+33),E                ; DDCB21BB
 RES 7,(IX+33),H                ; DDCB21BC
 RES 7,(IX+33),L                ; DDCB21BD
 RES 7,(IX+33),A                ; DDCB21BF
 SET 0,(IY-30),B                ; FDCBE2C0
 SET 0,(IY-30),C                ; FDCBE2C1
 SET 0,(IY-30),D                ; FDCBE2C2
 SET 0,(IY-30),E                ; FDCBE2C3
 SET 0,(IY-30),H                ; FDCBE2C4
 SET 0,(IY-30),L                ; FDCBE2C5
 SET 0,(IY-30),A                ; FDCBE2C7
 SET 1,(IX-21),B                ; DDCBEBC8
 SET 1,(IX-21),C                ; DDCBEBC9
 SET 1,(IX-21),D                ; DDCBEBCA
 SET 1,(IX-21),E                ; DDCBEBCB
 SET 1,(IX-21),H                ; DDCBEBCC
 SET 1,(IX-21),L                ; DDCBEBCD
 SET 1,(IX-21),A                ; DDCBEBCF
 SET 2,(IY-12),B                ; FDCBF4D0
 SET 2,(IY-12),C                ; FDCBF4D1
 SET 2,(IY-12),D                ; FDCBF4D2
 SET 2,(IY-12),E                ; FDCBF4D3
 SET 2,(IY-12),H                ; FDCBF4D4
 SET 2,(IY-12),L                ; FDCBF4D5
 SET 2,(IY-12),A                ; FDCBF4D7
 SET 3,(IX-3),B                 ; DDCBFDD8
 SET 3,(IX-3),C                 ; DDCBFDD9
 SET 3,(IX-3),D                 ; DDCBFDDA
 SET 3,(IX-3),E                 ; DDCBFDDB
 SET 3,(IX-3),H                 ; DDCBFDDC
 SET 3,(IX-3),L                 ; DDCBFDDD
 SET 3,(IX-3),A                 ; DDCBFDDF
 SET 4,(IY+6),B                 ; FDCB06E0
 SET 4,(IY+6),C                 ; FDCB06E1
 SET 4,(IY+6),D                 ; FDCB06E2
 SET 4,(IY+6),E                 ; FDCB06E3
 SET 4,(IY+6),H                 ; FDCB06E4
 SET 4,(IY+6),L                 ; FDCB06E5
 SET 4,(IY+6),A                 ; FDCB06E7
 SET 5,(IX+15),B                ; DDCB0FE8
 SET 5,(IX+15),C                ; DDCB0FE9
 SET 5,(IX+15),D                ; DDCB0FEA
 SET 5,(IX+15),E                ; DDCB0FEB
 SET 5,(IX+15),H                ; DDCB0FEC
 SET 5,(IX+15),L                ; DDCB0FED
 SET 5,(IX+15),A                ; DDCB0FEF
 SET 6,(IY+24),B                ; FDCB18F0
 SET 6,(IY+24),C                ; FDCB18F1
 SET 6,(IY+24),D                ; FDCB18F2
 SET 6,(IY+24),E                ; FDCB18F3
 SET 6,(IY+24),H                ; FDCB18F4
 SET 6,(IY+24),L                ; FDCB18F5
 SET 6,(IY+24),A                ; FDCB18F7
 SET 7,(IX+33),B                ; DDCB21F8
 SET 7,(IX+33),C                ; DDCB21F9
 SET 7,(IX+33),D                ; DDCB21FA
 SET 7,(IX+33),E                ; DDCB21FB
 SET 7,(IX+33),H                ; DDCB21FC
 SET 7,(IX+33),L                ; DDCB21FD
 SET 7,(IX+33),A                ; DDCB21FF
 .END
