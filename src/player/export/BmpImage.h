// Pictures as 24-bit BMP images. Those of one video field are stretched to the proportions of a whole frame.
#pragma once

#include "base/Media.h"

namespace vidro {

// Both sides are 2..16384.
bool isConvertibleToBmp(long width, long height);

std::size_t bmpImageSize(PictureSize size);
// The target holds bmpImageSize() bytes. Rows are not padded.
void convertToBmp(const Picture& picture, std::uint8_t* target);
bool writeBmpFile(const Picture& picture, const char* path);

} // namespace vidro
