/*
 * Replaces the skin's look with constants by overriding frame(), which the base class paints from.
 */
#include "CGreyBoxDialog.h"

namespace {
constexpr int kTitlePointSize = 11;
} // namespace

CGreyBoxDialog::CGreyBoxDialog(const QString& className, QWidget* parent)
    : CBoxDialog(className, parent)
{
    // The base constructor reserved the height from the settings; this frame needs 35 + 3 = 38.
    setContentsMargins(0, kTitleHeight + kStripHeight, 0, 0);
}

CBoxDialog::Frame CGreyBoxDialog::frame() const
{
    return {QColor(233, 233, 233), QColor(158, 158, 158), Qt::gray,     Qt::black,
            kTitleHeight,          kTitlePointSize,       kCornerRadius};
}
