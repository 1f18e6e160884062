#include "CShowDimenCode.h"

#include "CMainIni.h"
#include "DeviceCatalog.h"
#include "FixedText.h"
#include "Form.h"
#include "QrPicture.h"

namespace {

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
                   {CMainIni::cloudName(), m_serial},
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
