#pragma once

#include <QByteArray>
#include <QImage>

// A text as a QR code at level M, in the smallest symbol that holds it: five pixels a module, with a white border of
// five pixels at the top and left and six at the bottom and right. Null for an empty text, and for one that no symbol
// can hold.
QImage qrPicture(const QByteArray& text);
