#include "CAlarmDefinedPanel.h"

#include "CAlarmLinkPanel.h"
#include "CGlobalLogic.h"
#include "CMyComboBox.h"
#include "Form.h"

#include <QPainter>
#include <QStylePainter>

namespace {

constexpr int kChannelRowHeight = 30;
constexpr int kTitleLeft = 60;
constexpr int kTitleWidth = 182;

QString rowKey(int rowKind, int index)
{
    return QString("%1-%2").arg(rowKind).arg(index);
}

} // namespace

CAlarmDefinedUnit::CAlarmDefinedUnit(int type, QWidget* parent)
    : QFrame(parent)
    , m_type(type)
    , m_choice(new CMyComboBox)
{
    m_choice->addItems({tr("Disarm"), tr("Arm")});
    m_choice->setMinimumWidth(60);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(form::label(convertTypeToString(type)));
    layout->addWidget(m_choice);
    connect(m_choice, qOverload<int>(&QComboBox::currentIndexChanged), this, &CAlarmDefinedUnit::onCmbCurrentChanged);
}

QString CAlarmDefinedUnit::convertTypeToString(int type)
{
    switch (type) {
    case MotionDetect:
        return tr("Motion Detect");
    case CameraMasking:
        return tr("Camera Masking");
    case VideoLoss:
        return tr("Video Loss");
    case IoAlarm:
        return tr("IO Alarm");
    default:
        return QString("%1:%2").arg(tr("Alarm")).arg(type);
    }
}

void CAlarmDefinedUnit::setConfig(Halden_ArmConfig* config)
{
    if (!config)
        return;
    m_config = config;
    // Only a change of the entry writes the flag, so a block keeps bits that the client does not read.
    m_choice->setCurrentIndex(config->armed & 1);
}

void CAlarmDefinedUnit::updateDefined(int index)
{
    m_choice->setCurrentIndex(index);
}

void CAlarmDefinedUnit::onCmbCurrentChanged(int index)
{
    if (m_config && (index == 0 || index == 1))
        m_config->armed = static_cast<unsigned char>(index);
}

CAlarmChnlDefinedUint::CAlarmChnlDefinedUint(long deviceId, int rowKind, int channel)
    : CDrawerBoxItem(QString(), nullptr)
    , m_deviceId(deviceId)
    , m_rowKind(rowKind)
    , m_channel(channel)
{
    if (CGlobalLogic::Instance()->getAlarmArmConfig(deviceId, channel, rowKind, &m_record) <= 0)
        return;
    m_read = true;
    setFixedHeight(kChannelRowHeight);
    const QString kind = rowKind == AlarmRowKind::Video ? tr("Video")
                         : rowKind == AlarmRowKind::Io  ? tr("IO Alarm")
                                                        : QString();
    setText(QString("%1 %2 %3").arg(kind, tr("Channel")).arg(channel + 1));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(240, 0, 9, 0);
    layout->setAlignment(Qt::AlignLeft);
    const QList<std::pair<int, int>> units = rowKind == AlarmRowKind::Io
                                                 ? QList<std::pair<int, int>>{{CAlarmDefinedUnit::IoAlarm, 0}}
                                                 : QList<std::pair<int, int>>{{CAlarmDefinedUnit::MotionDetect, 0},
                                                                              {CAlarmDefinedUnit::CameraMasking, 1},
                                                                              {CAlarmDefinedUnit::VideoLoss, 2}};
    for (const auto& [type, block] : units) {
        auto* unit = new CAlarmDefinedUnit(type);
        unit->setConfig(&m_record.armConfigs[block]);
        m_units.insert(type, unit);
        layout->addWidget(unit);
    }
    setStyleSheet("QComboBox{border-radius:0px;background:rgba(0,0,0,0)}QComboBox:hover{border:1px solid "
                  "rgb(0,183,238);background:white;}QComboBox QAbstractItemView{border:1px solid rgb(176,176,176);}");
}

bool CAlarmChnlDefinedUint::saveConfig()
{
    return CGlobalLogic::Instance()->setAlarmArmConfig(m_deviceId, m_channel, m_rowKind, &m_record) > 0;
}

void CAlarmChnlDefinedUint::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    painter.setPen(QColor(180, 191, 193).lighter(130));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect title(kTitleLeft, 0, kTitleWidth, height());
    const QString elided = fontMetrics().elidedText(text(), Qt::ElideRight, kTitleWidth);
    painter.drawItemText(title, int(alignment()), palette(), isEnabled(), elided);
}

CAlarmDefineDrawer::CAlarmDefineDrawer(CAlarmLinkPanel* linkPanel, QWidget* parent)
    : CDrawerBox(parent)
    , m_linkPanel(linkPanel)
{
    if (linkPanel)
        linkPanel->hide();
    setItemAlignment(Qt::AlignTop);
    setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSizeConstraint(QLayout::SetMinAndMaxSize);
}

// A second press on the open row closes its link panel, a third opens it again.
void CAlarmDefineDrawer::setCurrentItem(CDrawerBoxItem* item)
{
    if (!m_linkPanel || !item)
        return;
    if (item == currentItem()) {
        m_linkPanel->setVisible(m_linkPanel->isHidden());
        return;
    }
    if (auto* row = qobject_cast<CAlarmChnlDefinedUint*>(item)) {
        m_linkPanel->setChannel(row->deviceId(), row->rowKind(), row->channel(), row->getAlarmArmConfig());
        boxLayout()->removeWidget(m_linkPanel);
        m_linkPanel->hide();
        const int position = boxLayout()->indexOf(row);
        if (position >= 0) {
            boxLayout()->insertWidget(position + 1, m_linkPanel);
            m_linkPanel->show();
        }
    }
    CDrawerBox::setCurrentItem(item);
}

CAlarmDefinedPanel::CAlarmDefinedPanel(QWidget* parent)
    : QScrollArea(parent)
    , m_linkPanel(new CAlarmLinkPanel)
    , m_drawer(new CAlarmDefineDrawer(m_linkPanel, this))
    , m_inner(form::make<QFrame>("AlarmDefine"))
{
    m_inner->setStyleSheet("#AlarmDefine{background:rgba(0,0,0,0);}");

    auto* header = form::make<QWidget>("AlarmHeader");
    header->setFixedHeight(30);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(
        "#AlarmHeader{background:rgb(38,108,211);}QLabel{color:white;font-size:14px;font-weight:bold}");
    QLabel* channel = form::label(tr("Channel"));
    channel->setFixedWidth(175);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(65, 0, 9, 0);
    headerLayout->addWidget(channel);
    headerLayout->addWidget(form::label(tr("Arm Settings")));

    auto* layout = new QVBoxLayout(m_inner);
    layout->setAlignment(Qt::AlignTop);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(m_drawer);
    setWidget(m_inner);
    setWidgetResizable(true);
}

// The link panel may stand in the drawer or nowhere; either way it goes once, here.
CAlarmDefinedPanel::~CAlarmDefinedPanel()
{
    delete m_linkPanel;
}

CAlarmLinkPanel* CAlarmDefinedPanel::linkPanel() const
{
    return m_linkPanel;
}

void CAlarmDefinedPanel::setDevice(long deviceId)
{
    if (m_deviceId == deviceId)
        return;
    m_deviceId = deviceId;
    clear();

    Halden_DeviceInfo device;
    if (CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device) < 1)
        return;
    for (int index = 0; index < device.analogChannels + device.digitalChannels; ++index)
        addChannelDefined(AlarmRowKind::Video, index);
    for (int index = 0; index < device.alarmOutCount; ++index)
        addChannelDefined(AlarmRowKind::Io, index);
}

// The link panel lets go of its record before the row that owns it is deleted.
void CAlarmDefinedPanel::clear()
{
    if (m_linkPanel) {
        m_linkPanel->release();
        m_linkPanel->hide();
    }
    for (CAlarmChnlDefinedUint* row : qAsConst(m_rows))
        m_drawer->removeItem(row);
    m_rows.clear();
}

void CAlarmDefinedPanel::addChannelDefined(int rowKind, int index)
{
    auto* row = new CAlarmChnlDefinedUint(m_deviceId.value_or(0), rowKind, index);
    m_drawer->addItem(row);
    const QString key = rowKey(rowKind, index);
    if (CAlarmChnlDefinedUint* replaced = m_rows.value(key)) {
        if (m_linkPanel && m_linkPanel->isBound(replaced->getAlarmArmConfig()))
            m_linkPanel->release();
        m_drawer->removeItem(replaced);
    }
    m_rows.insert(key, row);
}

bool CAlarmDefinedPanel::SaveConfig()
{
    if (m_linkPanel)
        m_linkPanel->saveData();
    bool allStored = true;
    for (CAlarmChnlDefinedUint* row : qAsConst(m_rows)) {
        if (row->hasRecord() && !row->saveConfig())
            allStored = false;
    }
    return allStored;
}

CAlarmDefinedChannelUnit::CAlarmDefinedChannelUnit(QWidget* parent)
    : QFrame(parent)
    , m_name(form::label(tr("TextLabel"), "m_lbName"))
    , m_enable(form::checkBox("m_ckbEnable"))
    , m_day(form::checkBox("m_ckbDay", tr("RadioButton")))
    , m_night(form::checkBox("m_ckbNight", tr("RadioButton")))
{
    setObjectName("CAlarmDefinedChannelUnit");
    setWindowTitle(tr("CAlarmDefinedChannelUnit"));
    resize(247, 28);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_name, m_enable, m_day, m_night})
        layout->addWidget(widget);
    hide();
}

void CAlarmDefinedChannelUnit::setAlarmTime(int time)
{
    m_day->setChecked(time != 0);
    m_night->setChecked(time == 0);
}
