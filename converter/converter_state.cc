/*
 * Clamps BufferSize to 4096..65520 before sizing the image buffer, replacing its earlier contents.
 */
#include "converter/converter_state.h"

#include <algorithm>

void AllocateImageBuffer(ConverterRun& run) {
  ImageState& im = run.image;
  im.BufferSize = std::clamp(im.BufferSize, MinBufferSize, MaxBufferSize);
  im.ImageBuffer.assign(im.BufferSize, run.settings.fillByte);
}
