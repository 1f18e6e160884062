#include "CSystemVersion.h"

#include "CGlobalLogic.h"
#include "FixedText.h"
#include "Form.h"
#include "QrPicture.h"

#include <QDateTime>

namespace {

constexpr QSize kPictureSize(115, 115);

} // namespace

CSystemVersion::CSystemVersion(QWidget* parent)
    : ConfigPage("CSystemVersion", parent)
    , m_rows(new QGridLayout)
    , m_picture(form::label({}, "labelSnQRCode"))
{
    m_rows->setObjectName("gridLayout_3");
    m_model = row(tr("Firmware Version"), "labelFirmwareVersion", "labelFirmwareVersion_2");
    m_version = row(tr("Version"), "label", "labelVersionInfo");
    m_uuidRows = {row(tr("Device Name"), "labelDeviceName", "labelDeviceName_2"),
                  row(tr("Model"), "labelModel", "labelModel_2"), row(tr("UUID"), "labelUUID", "labelUUID_2"),
                  row(tr("Version"), "labelTUTKVersion", "labelTUTKVersion_2")};
    m_deviceName = m_uuidRows[0].value;
    m_uuidModel = m_uuidRows[1].value;
    m_uuid = m_uuidRows[2].value;
    m_uuidVersion = m_uuidRows[3].value;
    m_standardRows = {row(tr("Cloud ID"), "label_4", "labelCloudID"),
                      row(tr("Build Time"), "label_2", "labelBuilTimeInfo"),
                      row(tr("Run Status"), "label_3", "labelRunStatusInfo"),
                      row(tr("Record Channels"), "label_6", "labelRecordChansInfo"),
                      row(tr("Alarm In Channels"), "label_8", "labelAlarmInChannels"),
                      row(tr("Alarm Out Channels"), "label_9", "labelAlarmOutChannels")};
    m_cloudId = m_standardRows[0].value;
    m_buildTime = m_standardRows[1].value;
    m_runTime = m_standardRows[2].value;
    m_channels = m_standardRows[3].value;
    m_alarmsIn = m_standardRows[4].value;
    m_alarmsOut = m_standardRows[5].value;
    m_uuid->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_uuid->setWordWrap(true);
    m_picture->setFixedSize(kPictureSize);
    m_rows->setColumnStretch(1, 1);
    m_rows->setHorizontalSpacing(30);
    setForm(form::row({m_rows, form::align(m_picture, Qt::AlignTop)}, 20));
    setAllControl(Standard);
}

CSystemVersion::Row CSystemVersion::row(const QString& text, const char* name, const char* value)
{
    const Row made{form::label(text, name), form::label({}, value)};
    const int line = m_rows->rowCount();
    m_rows->addWidget(made.name, line, 0);
    m_rows->addWidget(made.value, line, 1);
    return made;
}

void CSystemVersion::setAllControl(int layout)
{
    const bool uuid = layout == Uuid;
    m_model.name->setVisible(uuid);
    m_model.value->setVisible(uuid);
    m_version.name->setText(uuid ? tr("Hardware Version") : tr("Version"));
    for (const Row& line : m_uuidRows) {
        line.name->setVisible(uuid);
        line.value->setVisible(uuid);
    }
    m_picture->setVisible(uuid);
    for (const Row& line : m_standardRows) {
        line.name->setVisible(!uuid);
        line.value->setVisible(!uuid);
    }
}

QString CSystemVersion::packedVersion(std::int32_t version)
{
    const QString digits = QString("%1").arg(static_cast<quint32>(version), 8, 16, QChar('0'));
    QStringList parts;
    for (int i = 0; i < 8; i += 2)
        parts << QString::number(digits.mid(i, 2).toInt()); // a letter reads as 0
    return "V" + parts.join('.');
}

void CSystemVersion::fill()
{
    Halden_DeviceInfo device; // a device that is not stored is shown as one reached by its address
    CGlobalLogic::Instance()->getDeviceInfo(selection().deviceId, &device);
    showFor(device);
}

void CSystemVersion::showFor(const Halden_DeviceInfo& device)
{
    const int layout = device.loginType == LoginType::Uuid ? Uuid : Standard;
    setAllControl(layout);
    m_version.value->setText(FixedText::read(record().softVersion));
    if (layout == Uuid)
        showUuidValues(device);
    else
        showStandardValues();
    m_model.name->setText(tr("Model Name"));
    m_model.value->setText(FixedText::read(selection().modelName));
    m_model.name->show();
    m_model.value->show();
}

void CSystemVersion::showUuidValues(const Halden_DeviceInfo& device)
{
    const SYSTEM_VIRSION_INFO& info = record();
    if (info.uuidInfoValid > 0) {
        const QString model =
            QString("%1B-%2").arg(FixedText::read(info.uuidModel)).arg(device.analogChannels + device.digitalChannels);
        m_deviceName->setText(model);
        m_uuidModel->setText(model);
        m_uuidVersion->setText(packedVersion(info.uuidVersion));
    } else {
        for (QLabel* value : {m_deviceName, m_uuidModel, m_uuidVersion})
            value->clear();
    }
    if (info.uuidValid <= 0) {
        m_uuid->clear();
        m_picture->hide();
        return;
    }
    m_uuid->setText(FixedText::read(info.uuid));
    const QImage picture = qrPicture(m_uuid->text().toUtf8());
    m_picture->setVisible(!picture.isNull());
    if (!picture.isNull())
        m_picture->setPixmap(
            QPixmap::fromImage(picture.scaled(kPictureSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void CSystemVersion::showStandardValues()
{
    const SYSTEM_VIRSION_INFO& info = record();
    const DEVICE_TIME& built = info.buildTime;
    const QDateTime buildTime(QDate(built.year, built.month, built.day), QTime(built.hour, built.minute, built.second));
    m_buildTime->setText(buildTime.isValid() ? buildTime.toString("yyyy-MM-dd hh:mm:ss") : QString());
    m_runTime->setText(QString::number(info.deviceRunTime / 60));
    m_channels->setText(QString::number(info.analogChannelCount + info.digitalChannelCount));
    m_alarmsIn->setText(QString::number(info.alarmInCount));
    m_alarmsOut->setText(QString::number(info.alarmOutCount));
    const PRODUCT_ID_BLOCK& product = info.versionExtraBlock;
    const bool hasCloudId = product.cloudIdCheck[0] != 0 && (info.supportVersionProduct & 1) != 0;
    m_cloudId->setText(hasCloudId ? FixedText::read(product.cloudId) : FixedText::read(selection().serialNo));
}
