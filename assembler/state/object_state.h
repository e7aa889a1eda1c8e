// The object writer's state: the code record being filled.
#pragma once

#include <cstdint>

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
