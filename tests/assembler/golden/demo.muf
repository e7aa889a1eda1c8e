MBM,1DDemo                         .
CO1,2BMACRO ASSEMBLER TARN   1   4.5   22-XI-1996.
DT19961214093512.
AD8,2,M.
SB1.
ST1,A.
ASL1,00000064.
ASS1,00000003.
CS.
CO3,3ADemo                                                      .CS.
ASP1,00000064.
LD010203.CS73.
ASG,00000064.
ME.
