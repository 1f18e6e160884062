#pragma once

#include <records/config/NetServices.h>

#include <QImage>

// The picture of a 2-D code that the device sends as a bit matrix: three pixels a module, a white margin of one module
// at the top and left and of one to four at the right and bottom, so that the side is a multiple of four modules.
// Null for a code whose size the entry cannot hold.
QImage cloudCodePicture(const tagHalden_DimenCode& code);
