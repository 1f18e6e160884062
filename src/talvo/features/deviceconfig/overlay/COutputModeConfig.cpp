#include "COutputModeConfig.h"

#include "COverplayOSDWidget.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "OverlayPicture.h"

#include <QShowEvent>
#include <QSlider>

namespace {

constexpr int kLongestName = 42; // bytes
constexpr int kTransparencyOffset = 155;

enum DateFormat { YearMonthDay, MonthDayYear, DayMonthYear };
enum TimeFormat { Hours24, Hours12 };

QString dateText(const GENERAL_BLOCK& general)
{
    const QString separator = QStringList{".", "-", "/"}.value(general.dateSeparator);
    const auto joined = [&separator](int first, int second, int third) {
        return QString::number(first) + separator + QString::number(second) + separator + QString::number(third);
    };
    const DEVICE_TIME& now = general.clock;
    switch (general.dateFormat) {
    case YearMonthDay:
        return joined(now.year, now.month, now.day);
    case MonthDayYear:
        return joined(now.month, now.day, now.year);
    case DayMonthYear:
        return joined(now.day, now.month, now.year);
    default:
        return {};
    }
}

QString timeText(const GENERAL_BLOCK& general)
{
    const DEVICE_TIME& now = general.clock;
    const auto from = [&now](int hour) { return QStringLiteral("%1:%2:%3").arg(hour).arg(now.minute).arg(now.second); };
    switch (general.timeFormat) {
    case Hours24:
        return from(now.hour);
    case Hours12:
        return from(now.hour % 12 == 0 ? 12 : now.hour % 12) + (now.hour < 12 ? " AM" : " PM");
    default:
        return {};
    }
}

} // namespace

struct Ui_CEncodeOverlayConfig {
    Q_DECLARE_TR_FUNCTIONS(CEncodeOverlayConfig)

public:
    OverlayPicture* picture = new OverlayPicture;
    QLabel* labelChannelName = form::label(tr("Channel Name"));
    QLineEdit* lineEditChannelName = form::lineEdit("lineEditChannelName");
    QCheckBox* checkBoxEnableChannel = form::checkBox("checkBoxEnableChannel", tr("Channel Display"));
    QCheckBox* checkBoxEnableTime = form::checkBox("checkBoxEnableTime", tr("Time Display"));
    QCheckBox* checkBoxMasks = form::checkBox("checkBoxReginMaskOverLay", tr("Region Mask Overlay"));
    QToolButton* toolButtonAddMask = form::button("+", "NormalFunctionToolButton");
    QWidget* overlayControls = form::box(form::column(
        {checkBoxEnableChannel, checkBoxEnableTime, form::row({checkBoxMasks, toolButtonAddMask, form::stretch})}, 10));

    QSlider* sliderTransparency = form::slider("horizontalSliderTransparency", 10, 100, 10);
    QLabel* labelTransparencyValue = form::valueLabel(sliderTransparency);
    QCheckBox* checkBoxRecordStatus = form::checkBox("checkBoxRecordStatus", tr("Record Status"));
    QCheckBox* checkBoxAlarmStatus = form::checkBox("checkBoxAlarmStatus", tr("Alarm Status"));
    QCheckBox* checkBoxAntiShake = form::checkBox("checkBoxAntiShake", tr("Anti Shake"));
    QWidget* deviceControls =
        form::box(form::column({tr("Transparency"), form::row({sliderTransparency, labelTransparencyValue}),
                                checkBoxRecordStatus, checkBoxAlarmStatus, checkBoxAntiShake},
                               10));

    void clearPicture() const { picture->setText(tr("Video")); }

    QLayout* layout() const
    {
        toolButtonAddMask->setFixedSize(28, 24);
        return form::row(
            {form::align(picture, Qt::AlignTop),
             form::grow(form::column(
                 {labelChannelName, lineEditChannelName, overlayControls, deviceControls, form::stretch}, 10))},
            20);
    }
};

COutputModeConfig::COutputModeConfig(QWidget* parent)
    : ConfigPage("COutputModeConfig", parent)
    , m_ui(std::make_unique<Ui_CEncodeOverlayConfig>())
{
    setForm(m_ui->layout());
    bindChannelControls();
    bindDeviceControls();
}

COutputModeConfig::~COutputModeConfig() = default;

void COutputModeConfig::bindChannelControls()
{
    OverlayPicture* picture = m_ui->picture;
    bind(m_ui->lineEditChannelName, [this] {
        return name();
    }).offeredIf([this] { return name() != nullptr; }, {m_ui->labelChannelName});
    connect(m_ui->lineEditChannelName, &QLineEdit::textChanged, this, &COutputModeConfig::onChannelNameChanged);

    const auto bindTitle = [this](QCheckBox* box, OVERLAY_AREA CHANNEL_OVERLAY::*area, QWidget* title) {
        bind(box, [this, area] { return overlay() ? &(overlay()->*area).enable : nullptr; });
        connect(box, &QCheckBox::toggled, title, &QWidget::setVisible);
    };
    bindTitle(m_ui->checkBoxEnableChannel, &CHANNEL_OVERLAY::channelTitle, picture->channelTitle());
    bindTitle(m_ui->checkBoxEnableTime, &CHANNEL_OVERLAY::timeTitle, picture->timeTitle());

    enableWhen({m_ui->toolButtonAddMask}, [this] { return m_ui->checkBoxMasks->isChecked(); });
    connect(m_ui->toolButtonAddMask, &QToolButton::clicked, picture, &OverlayPicture::onAddReginMask);
    connect(m_ui->checkBoxMasks, &QCheckBox::toggled, this, &COutputModeConfig::onReginMaskStateChanged);
}

void COutputModeConfig::onReginMaskStateChanged(bool on)
{
    if (!on)
        m_ui->picture->hideMasks();
    bindings().updateEnabled();
}

void COutputModeConfig::bindDeviceControls()
{
    DISPLAY_SETTINGS& display = record().displaySettings;
    bind(m_ui->sliderTransparency, display.transparency).countingFrom(kTransparencyOffset);
    bind(m_ui->checkBoxRecordStatus, display.recordStatus);
    bind(m_ui->checkBoxAlarmStatus, display.alarmStatus);
    bind(m_ui->checkBoxAntiShake, display.antiShake);
}

void COutputModeConfig::showEvent(QShowEvent* event)
{
    ConfigPage::showEvent(event);
    if (event->spontaneous())
        return;
    m_ui->clearPicture();
    if (link())
        link()->capture(this, [this](const QString& path) { onUpdateCapturePic(path); });
}

void COutputModeConfig::onUpdateCapturePic(const QString& path)
{
    if (isVisible())
        m_ui->picture->showSnapshot(path);
}

int COutputModeConfig::channel()
{
    return record().isIPC ? std::max(selection().channel, 0) : selection().channel;
}

COutputModeConfig::Name* COutputModeConfig::name()
{
    auto& names = record().channelNames.names;
    const bool exists = record().isIPC || channel() < qint64(record().analogCount) + record().digitalCount;
    return exists && records::isIndexOf(channel(), names) ? &names[channel()] : nullptr;
}

CHANNEL_OVERLAY* COutputModeConfig::overlay()
{
    auto& overlays = record().channelOverlays;
    const bool isLocal = record().isIPC || channel() < record().analogCount;
    return isLocal && records::isIndexOf(channel(), overlays) ? &overlays[channel()] : nullptr;
}

QString COutputModeConfig::timeTitle(const GENERAL_BLOCK& general)
{
    return dateText(general) + ' ' + timeText(general);
}

void COutputModeConfig::fill()
{
    m_ui->overlayControls->setVisible(overlay() != nullptr);
    m_ui->deviceControls->setVisible(record().isIPC || channel() < 0);
    m_lastName = m_ui->lineEditChannelName->text();
    m_isRenamed = false;
    // The stored value may lie beyond the slider's ends, and stays there until the slider is moved.
    const qint64 transparency = qint64(record().displaySettings.transparency) - kTransparencyOffset;
    m_ui->labelTransparencyValue->setText(hasRecord() ? QString::number(transparency) : QString());

    const CHANNEL_OVERLAY shown = overlay() ? *overlay() : CHANNEL_OVERLAY{};
    const QString title = FixedText::read(shown.titleText);
    m_ui->picture->showOverlay(shown, title.isEmpty() ? m_lastName : title, timeTitle(record().generalConfig.General));
    m_ui->checkBoxMasks->setChecked(m_ui->picture->hasMasks());
}

void COutputModeConfig::onChannelNameChanged(const QString& name)
{
    if (isFilling() || name == m_lastName)
        return;
    const bool hasBadCharacter = name.contains('\\') || name.contains('"');
    if (!hasBadCharacter && name.toUtf8().size() <= kLongestName) {
        m_lastName = name;
        m_isRenamed = true;
        m_ui->picture->setChannelText(name);
        return;
    }

    if (hasBadCharacter)
        FancyMessageBox::showMessage(tr("Unsupport character"));
    QLineEdit* edit = m_ui->lineEditChannelName;
    const int cursor = edit->cursorPosition() - (name.size() - m_lastName.size());
    edit->setText(m_lastName);
    edit->setCursorPosition(cursor);
}

bool COutputModeConfig::store()
{
    CHANNEL_OVERLAY* entry = overlay();
    if (!entry)
        return true;
    m_ui->picture->store(*entry);

    // The next save draws the dots from the title's text, so that has to follow a new name.
    const COverplayOSDWidget* title = m_ui->picture->channelTitle();
    if (m_isRenamed)
        FixedText::write(entry->titleText, title->text());
    title->renderDots(record().titleDots);
    return true;
}
