#include "CAlarmLinkPanel.h"

#include "CGlobalLogic.h"
#include "CModelManager.h"
#include "CStyleManager.h"
#include "FixedText.h"
#include "Form.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeView>

namespace {

// On the item of the first column.
enum LinkRole : int {
    ROLE_LINK_KEY = Qt::UserRole + 2, // "device-channel"
    ROLE_LINK_DEVICE = Qt::UserRole + 23,
    ROLE_LINK_CHANNEL = Qt::UserRole + 24,
};

constexpr int kNewStayTime = 20;

QString linkKey(long deviceId, int channel)
{
    return QString("%1-%2").arg(deviceId).arg(channel);
}

QString presetText(int preset)
{
    return preset > 0 ? QString::number(preset) : CAlarmLinkDelegate::tr("None");
}

QTableWidgetItem* centred(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

CAlarmLinkDelegate::CAlarmLinkDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* CAlarmLinkDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const auto spinBox = [parent](int minimum, int maximum) {
        auto* editor = new QSpinBox(parent);
        editor->setRange(minimum, maximum);
        return editor;
    };
    switch (index.column()) {
    case CAlarmLinkPanel::WindowColumn:
        return spinBox(1, CAlarmLinkPanel::kMaxLinks);
    case CAlarmLinkPanel::PresetColumn:
        return spinBox(0, 255);
    case CAlarmLinkPanel::StayColumn:
        return spinBox(10, 999);
    default:
        return nullptr;
    }
}

void CAlarmLinkDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* spinBox = qobject_cast<QSpinBox*>(editor);
    if (!spinBox)
        return QStyledItemDelegate::setEditorData(editor, index);
    const QString text = index.data().toString();
    spinBox->setValue(index.column() == CAlarmLinkPanel::PresetColumn && text == tr("None") ? 0 : text.toInt());
}

void CAlarmLinkDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* spinBox = qobject_cast<QSpinBox*>(editor);
    if (!spinBox)
        return QStyledItemDelegate::setModelData(editor, model, index);
    spinBox->interpretText();
    const int value = spinBox->value();
    model->setData(index, index.column() == CAlarmLinkPanel::PresetColumn ? presetText(value) : QString::number(value),
                   Qt::DisplayRole);
}

CAlarmLinkPanel::CAlarmLinkPanel(QWidget* parent)
    : QFrame(parent)
    , m_alarmType(form::comboBox("m_cmbAlarmType"))
    , m_links(form::make<QTableWidget>("m_linkList"))
    , m_tree(form::make<QTreeView>("m_deviceTree"))
{
    setObjectName("CAlarmLinkPanel");
    setWindowTitle(tr("CAlarmLinkPanel"));
    resize(772, 613);
    setMinimumHeight(285);
    setStyleSheet("color:rgb(135,135,135);");

    const QString underlined = "QLabel{border:0px;border-bottom:1px solid rgb(208,208,208);}";
    QLabel* config = form::label(tr("Link Config"), "label_3");
    config->setMinimumHeight(25);
    config->setAlignment(Qt::AlignCenter);
    QLabel* list = form::label(tr("Link List"), "label_4");
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    list->setStyleSheet(underlined);
    list->setAlignment(Qt::AlignCenter);
    QLabel* devices = form::label(tr("Link Device"), "label");
    devices->setStyleSheet(underlined);
    devices->setAlignment(Qt::AlignCenter);

    auto* types = form::make<QWidget>("m_widgetAlarmType");
    types->setMinimumHeight(28);
    types->setStyleSheet("#m_widgetAlarmType{border-top:1px solid rgb(146,146,146);}");
    m_alarmType->setMinimumWidth(90);
    m_alarmType->setContextMenuPolicy(Qt::NoContextMenu);
    auto* typeGrid = new QGridLayout(types);
    typeGrid->setContentsMargins(6, 6, 6, 6);
    typeGrid->setSpacing(6);
    typeGrid->addWidget(form::label(tr("Alarm Type"), "m_lbAlarmType"), 0, 0);
    typeGrid->addWidget(m_alarmType, 0, 1, 1, 2);
    typeGrid->setRowStretch(1, 1);

    m_links->setStyleSheet("QHeaderView::section \n{\n  color:rgb(255,255,255);\n  height:22px;width:13;\n"
                           "  background-color:rgb(136,136,136);\n  padding-left: 4px;\n}\n\nQTableWidget\n{\n"
                           "\tcolor:rgb(39,107,212);\n\tborder:1px solid rgb(146,146,146);\n\tborder-bottom:0px;\n"
                           "\tbackground:rgba(0,0,0,0);\n\tselection-color:rgb(39,107,212);\n"
                           "\tselection-background-color:rgb(255,204,0);\n}\n");
    m_links->setAlternatingRowColors(true);
    m_links->setSelectionMode(QAbstractItemView::SingleSelection);
    m_links->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_links->setShowGrid(false);
    m_links->verticalHeader()->hide();
    m_links->verticalHeader()->setDefaultSectionSize(25);
    m_links->horizontalHeader()->setDefaultSectionSize(100);
    m_links->horizontalHeader()->setHighlightSections(false);
    m_links->setItemDelegate(new CAlarmLinkDelegate(m_links));
    m_links->setColumnCount(DeleteColumn + 1);
    m_links->setHorizontalHeaderLabels(
        {tr("Device"), tr("Channel"), tr("Window"), tr("Preset Point"), tr("Stay Time"), QString()});
    m_links->horizontalHeader()->setStretchLastSection(true);
    m_links->setColumnWidth(DeviceColumn, 140);
    m_links->setColumnWidth(ChannelColumn, 180);
    form::nameScrollBars(m_links);

    auto* spare = form::make<QWidget>("m_recordConfPanel_2");
    spare->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    m_tree->setFixedWidth(150);
    m_tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_tree->setStyleSheet("border:0px;\nborder-top:1px solid rgb(146,146,146);\nbackground:rgba(0,0,0,0);");
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setHeaderHidden(true);
    m_tree->setModel(CModelManager::Instance()->getModel(MT_DEVICE_TREE));
    form::nameScrollBars(m_tree);

    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout_3");
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(config, 0, 0);
    grid->addWidget(form::make<QWidget>("widget"), 0, 1);
    grid->addWidget(list, 0, 2);
    grid->addWidget(devices, 0, 4);
    grid->addWidget(types, 1, 0, 2, 1);
    grid->addWidget(m_links, 1, 2, 2, 2);
    grid->addWidget(spare, 2, 3);
    grid->addWidget(m_tree, 1, 4, 2, 1);

    connect(m_alarmType, qOverload<int>(&QComboBox::currentIndexChanged), this, &CAlarmLinkPanel::onPolicyAlarmType);
    connect(m_tree, &QTreeView::doubleClicked, this, &CAlarmLinkPanel::onTreeDoubleClicked);
}

void CAlarmLinkPanel::setChannel(long deviceId, int rowKind, int channel, Halden_AlarmArmConfig* record)
{
    saveData();
    m_deviceId = deviceId;
    m_channel = channel;
    m_record = record;
    m_shownType = -1;
    changeAlarmTypeCmb(rowKind);
    updateLinkinfo();
}

void CAlarmLinkPanel::release()
{
    m_record = nullptr;
    m_shownType = -1;
    m_links->setRowCount(0);
}

// Rebuilding the list of types stores nothing: the caller shows the links of the type selected in the end.
void CAlarmLinkPanel::changeAlarmTypeCmb(int rowKind)
{
    const QSignalBlocker quiet(m_alarmType);
    if (rowKind == 1) {
        if (m_alarmType->count() != 1) {
            m_alarmType->clear();
            m_alarmType->addItem(tr("IO Alarm"), 0U);
        }
    } else if (m_alarmType->count() != 3) {
        m_alarmType->clear();
        m_alarmType->addItem(tr("Motion Detect"), 0U);
        m_alarmType->addItem(tr("Camera Masking"), 1U);
        m_alarmType->addItem(tr("Video Loss"), 2U);
    }
    m_alarmType->setCurrentIndex(0);
}

void CAlarmLinkPanel::updateLinkinfo()
{
    m_links->setRowCount(0);
    if (!m_record)
        return;
    m_shownType = static_cast<int>(m_alarmType->currentData().toUInt());
    if (m_shownType < 0 || m_shownType >= int(std::size(m_record->armConfigs)))
        return;
    const Halden_ArmConfig& alarm = m_record->armConfigs[m_shownType];
    // The library's count is not trusted beyond the nine entries that the block has room for.
    const int count = std::clamp(alarm.linkCount, 0, kMaxLinks);
    for (int link = 0; link < count; ++link)
        appandLinkChannel(alarm.links[link]);
}

void CAlarmLinkPanel::saveData()
{
    if (!m_record || m_shownType < 0 || m_shownType >= int(std::size(m_record->armConfigs)))
        return;
    Halden_ArmConfig& alarm = m_record->armConfigs[m_shownType];
    const int rows = std::min(m_links->rowCount(), kMaxLinks);
    alarm.linkCount = rows;
    for (int row = 0; row < rows; ++row) {
        Halden_LinkVideoPolicy& link = alarm.links[row];
        if (const QTableWidgetItem* first = m_links->item(row, DeviceColumn)) {
            link.deviceId = first->data(ROLE_LINK_DEVICE).toLongLong();
            link.channel = first->data(ROLE_LINK_CHANNEL).toInt();
            link.reserved = 0;
        }
        if (const QTableWidgetItem* window = m_links->item(row, WindowColumn))
            link.window = window->text().toInt() - 1;
        if (const QTableWidgetItem* preset = m_links->item(row, PresetColumn))
            link.presetPoint = preset->text().toInt(); // "None" reads as 0
        if (const QTableWidgetItem* stay = m_links->item(row, StayColumn))
            link.stayTime = stay->text().toInt();
    }
}

// A link to a device that the client no longer knows is left out, so the next save drops it.
void CAlarmLinkPanel::appandLinkChannel(const Halden_LinkVideoPolicy& policy)
{
    Halden_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(policy.deviceId, &device) < 1)
        return;

    const int row = m_links->rowCount();
    m_links->insertRow(row);
    auto* first = centred(FixedText::read(device.deviceName));
    first->setData(ROLE_LINK_KEY, linkKey(policy.deviceId, policy.channel));
    first->setData(ROLE_LINK_DEVICE, qlonglong(policy.deviceId));
    first->setData(ROLE_LINK_CHANNEL, policy.channel);
    m_links->setItem(row, DeviceColumn, first);
    m_links->setItem(row, ChannelColumn, centred(QString::number(policy.channel + 1)));
    m_links->setItem(row, WindowColumn, centred(QString::number(policy.window + 1)));
    m_links->setItem(row, PresetColumn, centred(presetText(policy.presetPoint)));
    m_links->setItem(row, StayColumn, centred(QString::number(policy.stayTime)));
    for (int column : {DeviceColumn, ChannelColumn})
        m_links->item(row, column)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);

    auto* remove = new QToolButton;
    remove->setStyleSheet("QToolButton{border:0px solid white;color:#666666;background:rgba(0,0,0,0);}"
                          "QToolButton:hover{color:blue;}");
    remove->setIcon(CStyleManager::icon("/buttons/tab_close.png"));
    remove->setToolTip(tr("Delete"));
    m_links->setCellWidget(row, DeleteColumn, remove);
    connect(remove, &QToolButton::clicked, this, &CAlarmLinkPanel::onDeletePolicy);
}

// The record changes at the next saveData().
void CAlarmLinkPanel::onDeletePolicy()
{
    for (int row = 0; row < m_links->rowCount(); ++row) {
        if (m_links->cellWidget(row, DeleteColumn) == sender()) {
            m_links->removeRow(row);
            m_links->setCurrentCell(-1, -1);
            return;
        }
    }
}

void CAlarmLinkPanel::onPolicyAlarmType(int)
{
    saveData();
    updateLinkinfo();
}

void CAlarmLinkPanel::onTreeDoubleClicked(const QModelIndex& index)
{
    long deviceId = 0;
    int channel = 0;
    const int node = index.data(ROLE_NODE_TYPE).toInt();
    if (node == NODE_CHANNEL) {
        deviceId = index.data(ROLE_OWNER_DEVICE).toLongLong();
        channel = index.data(ROLE_ID).toInt();
    } else if (node == NODE_DEVICE && index.data(ROLE_IS_IPC).toInt() == 1) {
        deviceId = index.data(ROLE_ID).toLongLong();
    } else {
        return;
    }
    if (!m_record || m_links->rowCount() >= kMaxLinks)
        return;

    int highestWindow = 0;
    for (int row = 0; row < m_links->rowCount(); ++row) {
        if (m_links->item(row, DeviceColumn)->data(ROLE_LINK_KEY).toString() == linkKey(deviceId, channel)) {
            qDebug() << "Channel Has Linked!";
            return;
        }
        highestWindow = std::max(highestWindow, m_links->item(row, WindowColumn)->text().toInt());
    }

    // The list counts windows from 1, so the highest one listed is the next one's number from 0.
    Halden_LinkVideoPolicy link;
    link.deviceId = deviceId;
    link.channel = channel;
    link.window = std::min(highestWindow, kMaxLinks - 1);
    link.presetPoint = -1;
    link.stayTime = kNewStayTime;
    appandLinkChannel(link);
}
