#include "CDeviceEditDlg.h"

#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "DeviceCatalog.h"
#include "DeviceRules.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QValidator>

namespace {

constexpr int kNameFieldSize = sizeof(Halden_DeviceInfo::deviceName);
constexpr int kMaxTextLength = kNameFieldSize - 1;
constexpr int kMaxCredentialLength = 31;
constexpr int kMaxCloudIdLength = 16;
constexpr int kMaxChannels = 64;

void selectByData(QComboBox* box, int data)
{
    box->setCurrentIndex(box->findData(data));
}

} // namespace

struct Ui_CEditDeviceDlg {
    Q_DECLARE_TR_FUNCTIONS(CEditDeviceDlg)

public:
    QLineEdit* deviceName = form::lineEdit("DeviceName", kMaxTextLength);
    QComboBox* group = form::comboBox("Group");
    QComboBox* loginType = form::comboBox("LoginType");
    QLineEdit* address = form::lineEdit("IPorDomain", kMaxTextLength);
    QLineEdit* port = form::lineEdit("Port", 5);
    QLineEdit* cloudId = form::lineEdit("CloudID", kMaxCloudIdLength);
    QLineEdit* uid = form::lineEdit("lineEditUUID", kMaxTextLength);
    QLineEdit* ipv6Address = form::lineEdit("lineEditIPV6Address", kMaxTextLength);
    QLineEdit* userName = form::lineEdit("UserName", kMaxCredentialLength);
    QLineEdit* password = form::passwordEdit("Password", kMaxCredentialLength);
    QComboBox* vendor = form::comboBox("comboBoxVendor");
    QComboBox* deviceType = form::comboBox("comboBoxDeviceType");
    QLineEdit* channelCount = form::lineEdit("lineEditChannelNum");
    QIntValidator* channelRange = new QIntValidator(1, 1, channelCount);
    QToolButton* saveAndContinue = form::button(tr("Save And Continue"), "CommonToolButton");
    QToolButton* ok = form::primaryButton(tr("OK"), "CommonToolButton");
    QToolButton* cancel = form::button(tr("Cancel"), "CommonToolButton");

    explicit Ui_CEditDeviceDlg(QDialog* dialog)
    {
        QGridLayout* fields = form::rows({
            {tr("Device Name:"), deviceName},
            {tr("Group:"), group},
            {tr("Login Type:"), loginType},
            {tr("IP/Domain:"), address},
            {CMainIni::cloudName(), cloudId},
            {tr("UID"), uid},
            {tr("IPV6 Address"), ipv6Address},
            {tr("Port:"), port},
            {tr("UserName:"), userName},
            {tr("Password:"), password},
            {tr("Vendor:"), vendor},
            {tr("Device Type"), deviceType},
            {tr("Channel Num"), channelCount},
        });
        fields->setColumnMinimumWidth(0, 100);
        fields->setColumnMinimumWidth(1, 280);
        form::fill(dialog, form::column({fields, form::buttonRow({saveAndContinue, ok, cancel})}, 24), 24);
        // The dialog is as tall as the rows that it shows.
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);

        cloudId->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9a-fA-F]+"), cloudId));
        channelCount->setValidator(channelRange);
        for (QLineEdit* edit : {deviceName, address, port, cloudId, userName, password})
            edit->setContextMenuPolicy(Qt::NoContextMenu);
    }
};

CDeviceEditDlg::CDeviceEditDlg(QWidget* parent)
    : CBoxDialog("CDeviceEditDlg", parent)
    , m_ui(std::make_unique<Ui_CEditDeviceDlg>(this))
{
    fillChoices();

    const auto chosen = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(m_ui->ok, &QToolButton::clicked, this, &CDeviceEditDlg::onAccept);
    connect(m_ui->saveAndContinue, &QToolButton::clicked, this, &CDeviceEditDlg::onSaveDeviceInfo);
    connect(m_ui->cancel, &QToolButton::clicked, this, &CDeviceEditDlg::onCancel);
    connect(m_ui->loginType, chosen, this, &CDeviceEditDlg::onSelectedLoginType);
    connect(m_ui->vendor, chosen, this, &CDeviceEditDlg::onVendorChanged);
    connect(m_ui->deviceType, chosen, this, &CDeviceEditDlg::onDeviceTypeChanged);
    connect(m_ui->deviceName, &QLineEdit::textChanged, this, &CDeviceEditDlg::onDeviceNameChanged);
    for (const QLineEdit* edit : {m_ui->address, m_ui->cloudId, m_ui->uid, m_ui->ipv6Address})
        connect(edit, &QLineEdit::textEdited, this, &CDeviceEditDlg::onAddrChanged);
}

CDeviceEditDlg::~CDeviceEditDlg() = default;

void CDeviceEditDlg::fillChoices()
{
    m_ui->loginType->addItem(tr("IP/Domain"), LoginType::Address);
    m_ui->loginType->addItem(CMainIni::cloudName(), LoginType::CloudSerial);
    m_ui->loginType->addItem(tr("IPV6"), LoginType::Ipv6Address);

    m_ui->deviceType->addItem(tr("IPC"), DeviceClass::IpCamera);
    m_ui->deviceType->addItem(tr("DVR"), DeviceClass::Dvr);
    m_ui->deviceType->addItem(tr("NVR"), DeviceClass::Nvr);

    const std::pair<QString, int> vendors[] = {
        {tr("Norvane"), VendorKind::Norvane}, {tr("Onvif"), VendorKind::Onvif}, {tr("Private"), VendorKind::Private}};
    const int supported = CGlobalLogic::Instance()->getVendorCap();
    for (const auto& [text, kind] : vendors) {
        if (supported & vendorBit(kind))
            m_ui->vendor->addItem(text, kind);
    }
}

// Filling the form

void CDeviceEditDlg::iniDlg()
{
    setWindowTitle(isAdding() ? tr("Add Device") : tr("Edit Device"));
    m_ui->saveAndContinue->setVisible(isAdding());
    for (QWidget* fixedOnceAdded : std::initializer_list<QWidget*>{m_ui->vendor, m_ui->deviceType, m_ui->channelCount})
        fixedOnceAdded->setEnabled(isAdding());

    DeviceRules::fillWithGroups(*m_ui->group);
    QAbstractItemView* groupList = m_ui->group->view();
    groupList->setMinimumWidth(groupList->sizeHintForColumn(0));

    Halden_DeviceInfo device;
    if (isAdding()) {
        device.port = CMainIni::DeviceDefaultPort().toInt();
        FixedText::write(device.userName, CMainIni::DeviceDefaultUser());
        FixedText::write(device.password, CMainIni::DeviceDefaultPwd());
        device.analogChannels = 1;
        device.deviceType = m_ui->vendor->itemData(std::max(m_ui->vendor->currentIndex(), 0)).toInt();
    } else if (CGlobalLogic::Instance()->getDeviceInfo(m_deviceId, &device) <= 0) {
        FancyMessageBox::showMessage(tr("Read Device Info Error!"));
    }
    showDevice(device);

    const bool cloudAccount = DeviceRules::isCloudAccount();
    if (cloudAccount)
        setCurLoginType(LoginType::CloudSerial);
    m_ui->group->setEnabled(!cloudAccount);
    m_ui->loginType->setEnabled(!cloudAccount && (isAdding() || DeviceCatalog::isNativeVendor(device.deviceType)));
    m_ui->cloudId->setEnabled(!cloudAccount || isAdding());
    m_ui->deviceName->setFocus();
}

void CDeviceEditDlg::showDevice(const Halden_DeviceInfo& device)
{
    const QString address = FixedText::read(device.address);
    const bool ipv6 = device.loginType == LoginType::Ipv6Address || address.contains(':');
    m_storedSerial = FixedText::read(device.serialNo);
    m_acceptedName = FixedText::read(device.deviceName);

    // What is stored is shown whole, even where it is longer than what may be typed.
    const auto show = [](QLineEdit* edit, const QString& text, int maxLength) {
        edit->setMaxLength(std::max(maxLength, text.size()));
        edit->setText(text);
    };
    show(m_ui->cloudId, m_storedSerial, kMaxCloudIdLength);
    show(m_ui->userName, FixedText::read(device.userName), kMaxCredentialLength);
    show(m_ui->password, FixedText::read(device.password), kMaxCredentialLength);
    m_ui->deviceName->setText(m_acceptedName);
    m_ui->address->setText(device.loginType == LoginType::Ipv6Address ? QString() : address);
    m_ui->ipv6Address->setText(ipv6 ? address : QString());
    m_ui->uid->setText(m_storedSerial);
    m_ui->port->setText(QString::number(device.port));

    selectByData(m_ui->group, static_cast<int>(device.groupId));
    selectByData(m_ui->vendor, device.deviceType);
    form::setRowVisible(m_ui->vendor, m_ui->vendor->count() > 1 && m_ui->vendor->currentIndex() >= 0);
    selectByData(m_ui->deviceType, device.deviceClass);
    m_ui->channelCount->setText(QString::number(device.channelCount()));
    onVendorChanged();
    setCurLoginType(device.loginType == LoginType::LanSearch ? LoginType::Address : device.loginType);
}

void CDeviceEditDlg::setCurLoginType(int type)
{
    selectByData(m_ui->loginType, type);
    showLoginFields(type);
}

void CDeviceEditDlg::showLoginFields(int type)
{
    m_loginType = type;
    form::setRowVisible(m_ui->address, type == LoginType::Address);
    form::setRowVisible(m_ui->port, type == LoginType::Address || (type == LoginType::Ipv6Address && !isAdding()));
    form::setRowVisible(m_ui->cloudId, type == LoginType::CloudSerial);
    form::setRowVisible(m_ui->uid, type == LoginType::Uuid);
    form::setRowVisible(m_ui->ipv6Address, type == LoginType::Ipv6Address);
}

// Following the operator

void CDeviceEditDlg::onSelectedLoginType(int index)
{
    if (index >= 0)
        showLoginFields(m_ui->loginType->itemData(index).toInt());
}

void CDeviceEditDlg::onVendorChanged()
{
    const bool onvif = m_ui->vendor->currentData().toInt() == VendorKind::Onvif;
    form::setRowVisible(m_ui->deviceType, onvif);
    form::setRowVisible(m_ui->channelCount, onvif);
}

void CDeviceEditDlg::onDeviceTypeChanged()
{
    m_ui->channelRange->setTop(m_ui->deviceType->currentData().toInt() == DeviceClass::IpCamera ? 1 : kMaxChannels);
}

// The name follows the address for as long as the operator has given it none of its own.
void CDeviceEditDlg::onAddrChanged(const QString& address)
{
    if (address.startsWith(m_ui->deviceName->text()))
        m_ui->deviceName->setText(address);
}

void CDeviceEditDlg::onDeviceNameChanged(const QString& name)
{
    if (name == m_acceptedName || !DeviceRules::hasForbiddenCharacter(name)) {
        m_acceptedName = name;
        return;
    }
    FancyMessageBox::showMessage(tr("Device name can't contains ?\\/*\"<>|'"));
    m_ui->deviceName->setText(m_acceptedName);
}

// Escape is not passed on, so that a filled form is not lost to one key.
void CDeviceEditDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        onAccept();
}

// Saving

void CDeviceEditDlg::onAccept()
{
    if (onSaveDeviceInfo())
        accept();
}

QString CDeviceEditDlg::faultOfInput() const
{
    const QString name = m_ui->deviceName->text();
    if (name.isEmpty())
        return tr("Device name is Empty!");
    if (name.toUtf8().size() >= kNameFieldSize)
        return QString("%1 %2 %3").arg(tr("Device name"), tr("Maximum character limit is")).arg(kNameFieldSize);

    const QString cloudId = m_ui->cloudId->text();
    const bool isStoredSerial = !cloudId.isEmpty() && cloudId == m_storedSerial;
    if (m_loginType == LoginType::CloudSerial && !isStoredSerial && !QList<int>{10, 12, 16}.contains(cloudId.size()))
        return tr("Wrong serial format!");
    if (m_loginType == LoginType::Address && enteredAddress().isEmpty())
        return tr("Input IP or Domain!");
    if (m_loginType == LoginType::Ipv6Address && enteredAddress().isEmpty())
        return tr("Input ipv6 address!");
    if (m_ui->userName->text().isEmpty())
        return tr("User name is Empty!");
    return {};
}

QString CDeviceEditDlg::enteredAddress() const
{
    return (m_loginType == LoginType::Ipv6Address ? m_ui->ipv6Address : m_ui->address)->text().trimmed();
}

bool CDeviceEditDlg::onSaveDeviceInfo()
{
    const auto stored = isAdding() ? std::nullopt : DeviceCatalog::device(m_deviceId);
    QString fault = isAdding() || stored ? faultOfInput() : tr("Read Device Info Error!");
    if (fault.isEmpty()) {
        const long result = stored ? editDevice(*stored) : addDevice();
        if (DeviceRules::isSaved(result)) {
            iniDlg();
            return true;
        }
        const bool exists = result == ClientResult::DeviceNameExists || result == ClientResult::DeviceAddressExists;
        fault = exists ? tr("Device is exist!") : CGlobalLogic::parseError(static_cast<int>(result));
    }
    FancyMessageBox::showMessage(fault);
    return false;
}

long CDeviceEditDlg::addDevice()
{
    // The MAC address of a device that is reached through the cloud is not known yet.
    const QString serial = m_loginType == LoginType::CloudSerial
                               ? DeviceCatalog::lanKey(m_ui->cloudId->text(), "000000000000")
                               : QString();
    return CGlobalLogic::Instance()->addDevice(
        m_ui->group->currentData().toInt(), m_loginType, enteredAddress(), m_ui->port->text().toInt(), serial,
        m_ui->userName->text(), m_ui->password->text(), m_ui->deviceName->text(), m_ui->vendor->currentData().toInt(),
        m_ui->channelCount->text().toInt(), m_ui->deviceType->currentData().toInt());
}

long CDeviceEditDlg::editDevice(Halden_DeviceInfo device)
{
    FixedText::write(device.deviceName, m_ui->deviceName->text());
    FixedText::write(device.address, enteredAddress());
    FixedText::write(device.userName, m_ui->userName->text());
    FixedText::write(device.password, m_ui->password->text());
    device.port = m_ui->port->text().toInt();
    device.groupId = m_ui->group->currentData().toInt();
    if (device.loginType != LoginType::LanSearch)
        device.loginType = m_loginType;
    if (device.loginType == LoginType::CloudSerial)
        FixedText::write(device.serialNo, m_ui->cloudId->text());
    else if (device.loginType == LoginType::Uuid)
        FixedText::write(device.serialNo, m_ui->uid->text());
    return CGlobalLogic::Instance()->editDevice(m_deviceId, &device);
}
