#include "CDeviceManagerWidget.h"

#include "CAddGroupDlg.h"
#include "CDeviceEditDlg.h"
#include "CGlobalLogic.h"
#include "CItemCBGroupDelegate.h"
#include "CItemDeviceNameDelegate.h"
#include "CItemModifyIPDelegate.h"
#include "CItemOperationWidget.h"
#include "CMessageBox.h"
#include "CModelManager.h"
#include "CModifyDeviceIP.h"
#include "CSearchDeviceThread.h"
#include "CShowDimenCode.h"
#include "CStyleManager.h"
#include "DeviceCatalog.h"
#include "DeviceRules.h"
#include "DeviceTableView.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"
#include "UserSettings.h"

#include <QHeaderView>
#include <QPushButton>

namespace {

constexpr int kSearchMilliseconds = 6000;
constexpr int kRowButtonSize = 22;

QStandardItemModel* foundModel()
{
    return CModelManager::Instance()->getModel(MT_LAN_SEARCH);
}

QStandardItemModel* storedModel()
{
    return CModelManager::Instance()->getModel(MT_ADDED_DEVICES);
}

int foundGroupColumn()
{
    return foundModel()->columnCount() - 1;
}

DeviceTableView* newTable(const QString& name, QStandardItemModel* model, const QVector<int>& shares)
{
    auto* table = new DeviceTableView(name, model, shares);
    table->addSelectAllBox(CDeviceManagerWidget::tr("Select All"));
    table->setEditTriggers(QAbstractItemView::DoubleClicked);
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    return table;
}

long addFoundDevice(const QModelIndex& row)
{
    const auto text = [&row](ModelItemRole role) { return row.data(role).toString(); };
    return CGlobalLogic::Instance()->addDevice(
        row.siblingAtColumn(foundGroupColumn()).data(ROLE_GROUP_ID).toInt(), LoginType::Address, text(ROLE_ADDRESS),
        row.data(ROLE_PORT).toInt(), text(ROLE_DEVICE_KEY), text(ROLE_USER), text(ROLE_PASSWORD),
        row.siblingAtColumn(SearchColumn::Name).data().toString(), row.data(ROLE_VENDOR).toInt());
}

} // namespace

CDeviceManagerWidget::CDeviceManagerWidget(CSearchDeviceThread& searchThread, QWidget* parent)
    : CDropWidget(parent)
    , m_searchThread(searchThread)
    , m_editDialog(new CDeviceEditDlg(this))
{
    setObjectName("MainWidget_CDeviceManagerWidget");
    setWindowTitle(tr("Device Manage"));
    form::fill(this, form::column({form::grow(searchSection()), form::grow(storedSection())}, 20), 20);
}

QLayout* CDeviceManagerWidget::searchSection()
{
    m_found = newTable("SearchedDeviceTable", foundModel(), QVector<int>(foundGroupColumn(), 1));
    m_found->setItemDelegateForColumn(foundGroupColumn(), new CItemCBGroupDelegate(this));
    auto* addressDelegate = new CItemModifyIPDelegate(this);
    m_found->setItemDelegateForColumn(SearchColumn::Address, addressDelegate);
    connect(addressDelegate, &CItemModifyIPDelegate::ipSaved, this, &CDeviceManagerWidget::onIPSaved);

    QCheckBox* showAdded = form::checkBox("checkBoxShowAddedDevices", tr("Show the devices had been added"));
    showAdded->hide();
    connect(showAdded, &QCheckBox::toggled, this, &CDeviceManagerWidget::onEnableSearchShowAddedDevices);

    QPushButton* search =
        actionButton(tr("IPV4 Search"), "/icons/devicemanager_ReSearch.png", &CDeviceManagerWidget::onSearchDevice);
    QPushButton* searchIpv6 =
        actionButton(tr("IPV6 Search"), "/icons/devicemanager_IPV6Seatch.png", &CDeviceManagerWidget::onIPV6Search);
    QPushButton* add =
        actionButton(tr("Add"), "/icons/devicemanager_Add.png", &CDeviceManagerWidget::onAddSearchedDevice);
    QToolButton* refresh = form::button(tr("Refresh Signal"), "CommonToolButton");
    refresh->hide();

    for (QWidget* lockedWhileSearching : std::initializer_list<QWidget*>{search, m_found})
        connect(&m_searchThread, &CSearchDeviceThread::searchStateChanged, lockedWhileSearching, &QWidget::setDisabled);

    return form::column({form::heading(tr("The following devices have been found:")), form::grow(m_found), showAdded,
                         form::row({search, searchIpv6, add, refresh, form::stretch})});
}

QLayout* CDeviceManagerWidget::storedSection()
{
    m_stored = newTable("AddedDeviceTable", storedModel(), {4, 4, 4, 3, 4, 2});
    m_stored->setItemDelegateForColumn(AddedColumn::Name,
                                       new CItemDeviceNameDelegate(&CDeviceManagerWidget::renameDevice, this));
    onDeviceRowAdded({}, 0, storedModel()->rowCount() - 1);
    connect(storedModel(), &QAbstractItemModel::rowsInserted, this, &CDeviceManagerWidget::onDeviceRowAdded);

    QCheckBox* autoModifyIp =
        form::checkBox("checkBoxAutoModIP", tr("In order to login device,modify ip automatically"));
    autoModifyIp->setChecked(CGlobalLogic::Instance()->userSettings().value(UserSettings::kAutoModifyIp));
    autoModifyIp->hide();
    connect(autoModifyIp, &QCheckBox::toggled, this, &CDeviceManagerWidget::onEnableAutoModDeviceIP);

    QPushButton* addByHand =
        actionButton(tr("Manual Add"), "/icons/devicemanager_AddManual.png", &CDeviceManagerWidget::onAddManual);
    QPushButton* addGroup =
        actionButton(tr("Add Group"), "/icons/devicemanager_AddGroup.png", &CDeviceManagerWidget::onAddGroup);
    QPushButton* remove =
        actionButton(tr("Remove"), "/icons/devicemanager_Remove.png", &CDeviceManagerWidget::onRemoveDevice);
    if (DeviceRules::isCloudAccount())
        addGroup->hide();

    return form::column({form::heading(tr("The following devices have been added:")), form::grow(m_stored),
                         autoModifyIp, form::row({addByHand, addGroup, remove, form::stretch})});
}

QPushButton* CDeviceManagerWidget::actionButton(const QString& text, const char* icon,
                                                void (CDeviceManagerWidget::*action)())
{
    auto* button = form::make<QPushButton>("CommonToolButton", CStyleManager::icon(icon), text);
    button->setIconSize({20, 20});
    button->setMinimumSize(button->sizeHint().expandedTo({120, 30}));
    connect(button, &QPushButton::clicked, this, action);
    return button;
}

// Found devices

void CDeviceManagerWidget::onSearchDevice()
{
    m_searchThread.startSearch(kSearchMilliseconds, SEARCH_DEVICE_LAN);
}

void CDeviceManagerWidget::onIPV6Search()
{
    m_searchThread.startSearch(kSearchMilliseconds, SEARCH_DEVICE_IPV6);
}

void CDeviceManagerWidget::onEnableSearchShowAddedDevices(bool show)
{
    m_searchThread.enableSearchAddedDevice(show);
}

void CDeviceManagerWidget::onAddSearchedDevice()
{
    const QList<QPersistentModelIndex> rows = m_found->checkedRows();
    if (rows.isEmpty())
        FancyMessageBox::showMessage(tr("Please select one item in the left!"));
    for (const QPersistentModelIndex& row : rows) {
        if (const long result = addFoundDevice(row); result > 0)
            foundModel()->removeRow(row.row());
        else
            FancyMessageBox::showMessage(CGlobalLogic::parseError(static_cast<int>(result)));
    }
}

void CDeviceManagerWidget::onIPSaved(int row, const QString& ip, int port, const QString& submask,
                                     const QString& gateway)
{
    QStandardItem* first = foundModel()->item(row);
    if (!first)
        return;

    QStandardItem* name = foundModel()->item(row, SearchColumn::Name);
    if (name->text() == first->data(ROLE_ADDRESS).toString())
        name->setText(ip);

    QStandardItem* address = foundModel()->item(row, SearchColumn::Address);
    address->setText(DeviceCatalog::addressText(ip, port));
    for (QStandardItem* item : {first, address}) {
        item->setData(ip, ROLE_ADDRESS);
        item->setData(port, ROLE_PORT);
        item->setData(submask, ROLE_SUBMASK);
        item->setData(gateway, ROLE_GATEWAY);
    }
}

// Stored devices

void CDeviceManagerWidget::onDeviceRowAdded(const QModelIndex&, int first, int last)
{
    const bool cloudAccount = DeviceRules::isCloudAccount();
    for (int row = first; row <= last; ++row) {
        const int deviceId = storedModel()->item(row)->data(ROLE_ID).toInt();
        m_stored->setIndexWidget(storedModel()->index(row, AddedColumn::Operation),
                                 operationStrip(deviceId, cloudAccount));
    }
}

QWidget* CDeviceManagerWidget::operationStrip(int deviceId, bool cloudAccount)
{
    auto* strip = new CItemOperationWidget;
    QToolButton* edit = form::iconButton("/icons/edit.png", tr("Edit"), "EditDeviceButton", kRowButtonSize);
    // Queued, so that the button is not at work while its row is removed behind the dialog.
    connect(
        edit, &QToolButton::clicked, this, [this, deviceId] { onDeviceInfo(deviceId); }, Qt::QueuedConnection);
    strip->appendSubWidget(edit);

    if (cloudAccount) {
        QToolButton* marker = form::iconButton("/icons/cloud.png", tr("Device Has been Added to My Cloud"),
                                               "CloudButton", kRowButtonSize);
        marker->setCheckable(true);
        marker->setChecked(true);
        strip->appendSubWidget(marker);
    }
    return strip;
}

void CDeviceManagerWidget::onAddManual()
{
    onDeviceInfo(CDeviceEditDlg::kNewDevice);
}

void CDeviceManagerWidget::onDeviceInfo(int deviceId)
{
    m_stored->clearFocus();
    m_editDialog->setDeviceID(deviceId);
    m_editDialog->exec();
}

void CDeviceManagerWidget::onAddGroup()
{
    CAddGroupDlg(this).exec();
}

void CDeviceManagerWidget::onRemoveDevice()
{
    const QList<QPersistentModelIndex> rows = m_stored->checkedRows();
    if (rows.isEmpty()) {
        FancyMessageBox::showMessage(tr("Please select one item in the right!"));
        return;
    }
    if (!CMessageBox::confirm(this, tr("Are you sure to remove the devices?")))
        return;
    for (const QPersistentModelIndex& row : rows) {
        if (row.isValid() && CGlobalLogic::Instance()->removeDevice(long{row.data(ROLE_ID).toInt()}) <= 0)
            FancyMessageBox::showMessage(tr("remove device failed, please try again"));
    }
}

// The name that the device has afterwards, if that is a new one.
std::optional<QString> CDeviceManagerWidget::renameDevice(long deviceId, const QString& name)
{
    auto device = DeviceCatalog::device(deviceId);
    if (!device || name == FixedText::read(device->deviceName))
        return std::nullopt;
    if (DeviceRules::hasForbiddenCharacter(name)) {
        FancyMessageBox::showMessage(tr("Device name can't contains ?\\/*\"<>|'"));
        return std::nullopt;
    }

    FixedText::write(device->deviceName, name);
    const long result = CGlobalLogic::Instance()->editDevice(deviceId, &*device);
    if (DeviceRules::isSaved(result))
        return FixedText::read(device->deviceName);
    FancyMessageBox::showMessage(CGlobalLogic::parseError(static_cast<int>(result)));
    return std::nullopt;
}

void CDeviceManagerWidget::onEnableAutoModDeviceIP(bool enable)
{
    CGlobalLogic::Instance()->enableAutoModDeviceIP(enable);
    CGlobalLogic::Instance()->userSettings().setValue(UserSettings::kAutoModifyIp, enable);
}

void CDeviceManagerWidget::onModifyIP(int deviceId)
{
    const Halden_DeviceInfo device = DeviceCatalog::device(deviceId).value_or(Halden_DeviceInfo());
    const QString mac = FixedText::read(device.macAddress);
    if (!DeviceCatalog::isNativeVendor(device.deviceType)) {
        FancyMessageBox::showMessage(tr("This device isn't support Modify IP!"));
        return;
    }
    if (mac.isEmpty()) {
        FancyMessageBox::showMessage(tr("Manually add device isn't support Modify IP!"));
        return;
    }

    if (!m_modifyIpDialog)
        m_modifyIpDialog = new CModifyDeviceIP(this);
    if (m_modifyIpDialog->setWnd(FixedText::read(device.serialNo), mac) > 0)
        m_modifyIpDialog->exec();
}

void CDeviceManagerWidget::onShowDimenCode(int deviceId)
{
    CShowDimenCode dialog(this);
    dialog.onShowDimenCode(deviceId);
    dialog.exec();
}
