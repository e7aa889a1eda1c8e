// The editor on any key stream: a byte of choices, the text of TEST.ASM,
// then (after the byte 0x1E) the keys. Keys that run commands reach
// /bin/true, printing goes to /dev/null, and file names stay in the scratch
// directory. A session must end when its keys do, without a crash or a leak.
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
  fuzz::RunEditorSession(data[0], parts[0], parts[1]);
  return 0;
}
