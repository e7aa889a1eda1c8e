; Listing layout: values, code, overflow, pages, contents
	.TITLE	Listing layout
	.LAYOUT	LENGTH 14
VALUE	=	H'1234
NEG	==	-2
	.LOC	H'100
START:	.8	H'3E,5
	.16	VALUE,1,2,3
	.ASCII	"20 bytes of a text.."
	.FILL.8	40,H'AA
	.FILL.8	32,H'55
	.8	NOPE		; an error
	.CHAP	Second part
	.INS	LISTINC
	.LIST	0
	.8	1		; not listed
	.ENDLIST
	.IF	0
	.8	2		; skipped, not listed
	.ENDIF
	.LISTIF
	.IF	0
	.8	3		; skipped and listed
	.ENDIF
	.LAYOUT	LEADING0 FALSE
	.LOC	H'20
SMALL	=	5
	.8	0,1
	.PAGE	10
	.PAGE
	.EVEN
	.BLK.16	3
	.END
after the end
