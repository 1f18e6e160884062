#include "CloudCodePicture.h"

namespace {

constexpr int kModulePixels = 3;
// The most modules a side that the entry's bits can hold.
constexpr int kLargestCode = 177;
static_assert(kLargestCode * kLargestCode <= int(sizeof(tagHalden_DimenCode::bits)) * 8);

} // namespace

QImage cloudCodePicture(const tagHalden_DimenCode& code)
{
    if (code.size < -1 || code.size > kLargestCode) // below -1 no side is left
        return {};
    const int modules = (code.size + 2 + 3) / 4 * 4;
    const int side = modules * kModulePixels;
    QImage picture(side, side, QImage::Format_RGB888);
    picture.fill(Qt::white);
    for (int row = 0; row < code.size; ++row) {
        for (int column = 0; column < code.size; ++column) {
            const int bit = row * code.size + column;
            if ((code.bits[bit / 8] >> (bit % 8) & 1) == 0)
                continue;
            for (int y = 0; y < kModulePixels; ++y) {
                for (int x = 0; x < kModulePixels; ++x)
                    picture.setPixel((column + 1) * kModulePixels + x, (row + 1) * kModulePixels + y, qRgb(0, 0, 0));
            }
        }
    }
    return picture;
}
