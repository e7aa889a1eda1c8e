// Keyboard macro files: a byte of choices, the text of TEST.ASM, then
// (after the byte 0x1E) the bytes of M.EDM. The session reads the file
// (^OR) and plays it once (^OM) or repeated (^KM); a repeated macro must
// end by itself.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/editor_session.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterScratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 16 * 1024) return -1;
  std::vector<std::string> parts = fuzz::SplitParts(data + 1, size - 1, 2);
  const std::string play = data[0] & 8 ? "\x0bM" : "\x0fM";
  fuzz::RunEditorSession(data[0], parts[0],
                         "\x0fR"
                         "M\r" +
                             play,
                         parts[1]);
  return 0;
}
