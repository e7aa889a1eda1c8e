#!/usr/bin/env bash
# Wrong operands give the encoder's errors and never silent bytes: each case
# is assembled on its own and the listing must show the expected message.
#   errors.sh ASTARN WORKDIR
set -euo pipefail
astarn=$1 work=$2
mkdir -p "$work"
cd "$work"
messages=$(dirname "$astarn")/../data/ASTARNER.TXT
fail=0
# processor|variant|statement|error number
while IFS='|' read -r proc variant statement number; do
  [ -z "$proc" ] && continue
  {
    printf ' .PROC %s\r\n' "$proc"
    [ -n "$variant" ] && printf ' .PROCSET %s\r\n' "$variant"
    printf 'L0: %s\r\n .END\r\n' "$statement"
  } > case.asm
  "$astarn" case/R/V/L > out.txt || true
  text=$(grep "^$(printf %03d "$number") " "$messages" | cut -c5-)
  if ! grep -qF -- "$text" case.lst; then
    echo "$proc $variant '$statement': expected error $number ($text)"
    sed -n '1,40p' case.lst
    fail=1
  fi
done <<'CASES'
6502||STA #5|41
6502||LDA 70000|21
6502||LDA #256|21
6502||LDA 70000,Y|21
6502||LDX 20,X|41
6502||STX 300,Y|21
6502||LDA (20,Y)|41
6502||LDA (300),Y|21
6502||ROR 20,Y|41
6502||INC A|41
6502||BRA L0|41
6502||STZ 20|41
6502||LDA (20)|41
6502||BNE L0+200|21
6502||BNE L0-127|21
6502||JMP 70000|21
6502|CMOS|BBR0 20,L0+200|21
6502|CMOS|STZ 20,Y|41
6502|CMOS|RMB0 300|21
6502||SLO 20|41
6502|CMOS|LAX 20|41
6502|UNDOC|LAX #5|41
6502|UNDOC|SAX 20,X|41
6502|UNDOC|SAX (20),Y|41
6502|UNDOC|ANC 20|41
6502|UNDOC|SBX #256|21
6502|UNDOC|NOP 20,Y|41
6502|UNDOC|STZ 20|41
6502||STX !20,Y|6
6502||LDA #!5|6
6502||LDA !70000|21
Z80||LD A,256|21
Z80||LD B,(1234)|41
Z80||LD (HL),(HL)|41
Z80||LD (IX+128),A|21
Z80||JR L0+200|21
Z80||DJNZ L0-127|21
Z80||BIT 8,A|21
Z80||RST 9|41
Z80||IM 3|41
Z80||ADD IX,IY|41
Z80||EX HL,DE|41
Z80||IN B,(5)|41
Z80||JP NZ|42
Z80||LD A|42
Z80||SUB (1234)|41
Z80||LD A,IXH|31
Z80||SLL B|41
Z80||IN F,(C)|41
Z80||OUT (C),0|41
Z80||RLC (IX+5),B|41
Z80|DOC|INC IXH|41
Z80|UNDOC|LD H,IXH|31
Z80|UNDOC|LD IXL,L|31
Z80|UNDOC|LD IXH,IYL|31
Z80|UNDOC|LD IXH,(HL)|41
Z80|UNDOC|RLC (HL),B|41
Z80|UNDOC|BIT 3,(IX+5),B|46
Z80|UNDOC|LD IXH,256|21
Z80|UNDOC|OUT (C),1|41
Z80|UNDOC|SET 1,(IX+2),(HL)|41
8080||MOV M,M|41
8080||RIM|41
8080|I8080|SIM|41
8080||MVI A,256|21
8080||LXI PSW,0|41
8080||PUSH SP|41
8080||LDAX H|41
8080||RST 8|21
8080||IN 256|21
8080||MOV A|42
8080|I8085|SIM 5|46
8080||MOV A,(HL)|41
8080||JMP 70000|21
8051||AJMP L0+2048|41
8051||ACALL 4096|41
8051||SJMP L0+200|21
8051||JB 5,L0+200|21
8051||CJNE A,#1,L0-126|21
8051||DJNZ R0,L0+130|21
8051||DJNZ 300,L0|21
8051||MOV A,#256|21
8051||MOV @R2,A|6
8051||MOV C,256|21
8051||XRL C,5|41
8051||MOV DPTR,#70000|21
8051||MOVX A,@R2|41
8051||MOV @R0,@R1|41
8051||ADD A,@DPTR|41
8051||MOV A|42
6800||LDD #5|41
6800||MUL|41
6800|M6800|PSHX|41
6800||STAA #5|41
6800||LDAA #256|21
6800||LDAA 256,X|21
6800||LDAA 20,Y|41
6800||NEG #5|6
6800||BNE L0+200|21
6800||LDX #70000|21
6800|M6801|BRN L0+200|21
6800||LDAA !70000|21
6800||LDAA|6
DEMO8||LD B,5|41
DEMO8||LD A|42
DEMO8||LD A,300|21
CASES
exit $fail
