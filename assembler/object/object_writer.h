// The MUFOM object module (ASCII form) as the assembler writes it.
#pragma once

#include <cstdint>

struct Assembler;

enum ObjectRecordKind {
  ObjBegin = 1,       // header, MB to CS, at the start of pass 2
  ObjEnd = 2,         // flush, ASG when .START was given, ME
  ObjFlushFull = 3,   // ObjectBuffer holds 32 bytes
  ObjTitle = 4,       // CO3 comment for .TITLE and .CHAP
  ObjFlushBreak = 5,  // the location counter moved other than by emitting
};

struct ObjectWriter {
  uint8_t ObjectBuffer[32] = {};
  int ObjectCount = 0;
  uint32_t ObjectBufferAddress = 0;
  bool ObjectContinues = false;
};

void WriteObjectRecord(Assembler& as, ObjectRecordKind kind);
// Appends one code byte (pass 2, no error counted yet); flushes when full.
void AppendObjectByte(Assembler& as, uint8_t b);
void ResetObjectWriter(ObjectWriter& w);
