#include "QrPicture.h"

#include <QPainter>

#include <memory>

#include <qrencode.h>

namespace {

constexpr int kModuleSize = 5;
constexpr int kLeadingBorder = 5;
constexpr int kTrailingBorder = 6;

} // namespace

QImage qrPicture(const QByteArray& text)
{
    constexpr int kSmallestVersionThatFits = 0;
    if (text.isEmpty())
        return {};
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> symbol(
        QRcode_encodeString8bit(text.constData(), kSmallestVersionThatFits, QR_ECLEVEL_M), &QRcode_free);
    if (!symbol)
        return {};

    const int side = kLeadingBorder + symbol->width * kModuleSize + kTrailingBorder;
    QImage picture(side, side, QImage::Format_RGB888);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.translate(kLeadingBorder, kLeadingBorder);
    painter.scale(kModuleSize, kModuleSize);
    for (int y = 0; y < symbol->width; ++y) {
        for (int x = 0; x < symbol->width; ++x) {
            if (symbol->data[y * symbol->width + x] & 1)
                painter.fillRect(x, y, 1, 1, Qt::black);
        }
    }
    painter.end();
    return picture;
}
