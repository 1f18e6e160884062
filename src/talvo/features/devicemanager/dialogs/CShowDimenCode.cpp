#include "CShowDimenCode.h"

#include "CMainIni.h"
#include "DeviceCatalog.h"
#include "FixedText.h"
#include "Form.h"

#include <QPainter>

#include <qrencode.h>

namespace {

constexpr int kModuleSize = 5;
constexpr int kLeadingBorder = 5;
constexpr int kTrailingBorder = 6;
constexpr QSize kShownSize(115, 115);

} // namespace

CShowDimenCode::CShowDimenCode(QWidget* parent)
    : CBoxDialog("CShowDimenCode", parent, CloseButton)
    , m_name(form::lineEdit("lineEditDeviceName"))
    , m_serial(form::lineEdit("labelSnQRCodeText"))
    , m_picture(form::label({}, "labelSnQRCode"))
{
    setWindowTitle(tr("DimenCode"));
    setMinimumWidth(320);
    m_name->setReadOnly(true);
    m_serial->setReadOnly(true);
    m_picture->setFixedSize(kShownSize);
    form::fill(this,
               form::rows({
                   {tr("Device Name"), m_name},
                   {CMainIni::_CloudName.get(), m_serial},
                   {form::align(m_picture, Qt::AlignCenter)},
               }),
               20);
}

void CShowDimenCode::iniDlg()
{
    const Halden_DeviceInfo device = DeviceCatalog::device(m_deviceId).value_or(Halden_DeviceInfo());
    m_name->setText(FixedText::read(device.deviceName));
    m_serial->setText(FixedText::read(device.serialNo));
    const QImage picture = qrPicture(m_serial->text().toUtf8());
    m_picture->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture.scaled(kShownSize)));
}

QImage CShowDimenCode::qrPicture(const QByteArray& text)
{
    constexpr int kSmallestVersionThatFits = 0;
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
