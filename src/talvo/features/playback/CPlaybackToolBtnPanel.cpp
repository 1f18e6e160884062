/*
 * Builds the playback tool bar and reports its clicks and choices as signals. It plays nothing
 * itself: the play, slow and fast buttons change their look only when onPlayOrPauseState(),
 * onSlowedSpeed() or onFastedSpeed() is called. All looks go through setLook(), which uses the
 * tool tip to tell whether a button already has the look asked for. The constructor calls these
 * three methods to give the buttons their first look.
 */
#include "CPlaybackToolBtnPanel.h"

#include "CStyleManager.h"
#include "Form.h"
#include "RecordPanelType.h"

#include <QDateEdit>

namespace {

constexpr int kButtonSize = 36;
// Normal speed itself is in neither table below: 8192 is 8 times 1024 and thus X8, while 128 is an
// eighth of it.
constexpr int kNormalSpeed = 1024; // a speed code doubles with the speed

struct SpeedLook {
    int code;
    const char* suffix;
    const char* picture;
};
constexpr SpeedLook kSlowLooks[] = {
    {128, " X1/8", "Slow_1_8X_"}, {256, " X1/4", "Slow_1_4X_"}, {512, " X1/2", "Slow_1_2X_"}};
constexpr SpeedLook kFastLooks[] = {{2048, " X2", "Fast_2X_"}, {4096, " X4", "Fast_4X_"}, {8192, " X8", "Fast_8X_"}};

QToolButton* newButton(const QString& name)
{
    auto* button = form::make<QToolButton>(name);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setIconSize({kButtonSize, kButtonSize});
    button->setAutoRaise(true); // for the icon's active mode
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void setLook(QToolButton* button, const QString& toolTip, const QString& normal, const QString& hovered)
{
    // The tool tip stands for the whole look, which saves loading the icons again on repeated
    // reports. Two looks of one button must therefore differ in their tool tips, as the speeds do
    // by their suffix.
    if (button->toolTip() == toolTip)
        return;
    QIcon icon = CStyleManager::icon("/buttons/" + normal + ".png");
    // Qt shows the Active picture while the mouse is over an auto-raised button.
    icon.addFile(CStyleManager::path("/buttons/" + hovered + ".png"), {}, QIcon::Active);
    button->setIcon(icon);
    button->setToolTip(toolTip);
    // The button shows only a picture, so a screen reader needs the name from here.
    button->setAccessibleName(toolTip);
}

void setTransportLook(QToolButton* button, const QString& toolTip, const QString& picture)
{
    // "Fast_2X_" leads to the pictures "Fast_2X_Normal" and "Fast_2X_Press".
    setLook(button, toolTip, picture + "Normal", picture + "Press");
}

void showSpeed(QToolButton* button, const QString& text, const QString& plainPicture, const SpeedLook (&looks)[3],
               int code)
{
    // With 4096 the fast button reads "Fast X4". The same code is not in the slow table, so the
    // slow button would fall back to its plain look; this also covers normal speed and unknown
    // codes.
    for (const SpeedLook& look : looks) {
        if (look.code == code)
            return setTransportLook(button, text + look.suffix, look.picture);
    }
    setTransportLook(button, text, plainPicture);
}

} // namespace

CPlaybacktoolDate::CPlaybacktoolDate(QWidget* parent)
    : QWidget(parent)
{
    form::fill(this, form::row({new QDateEdit}), 0);
}

CPlaybackToolBtnPanel::CPlaybackToolBtnPanel(QWidget* parent)
    : QWidget(parent)
    , m_mode(form::comboBox("comboBoxMode", {tr("File"), tr("Time")}))
    , m_syncPlay(form::checkBox("checkBoxSyncPlay", tr("Sync Play")))
    , m_play(newButton("PlayButton"))
    , m_slow(newButton("SlowButton"))
    , m_fast(newButton("FastButton"))
{
    setObjectName("PlaybackToolBtnPanel");
    setFixedHeight(52);
    m_mode->setMinimumWidth(80);

    // Equal shares at both sides keep the transport buttons in the middle, whatever the mode shows.
    form::fill(this,
               form::row({form::grow(form::row({m_mode, m_syncPlay, form::stretch}, 10)), createTransport(),
                          form::grow(createWindowModes())}),
               QMargins(form::kSpacing, 0, form::kSpacing, 0));

    // Connected after the box was filled, so onPlayModeChanged() has not run for the first entry.
    // That is why the sync box is hidden by hand below.
    connect(m_mode, qOverload<int>(&QComboBox::currentIndexChanged), this, &CPlaybackToolBtnPanel::onPlayModeChanged);
    connect(m_syncPlay, &QCheckBox::stateChanged, this, &CPlaybackToolBtnPanel::changeSynPlayState);
    m_syncPlay->hide();
    // newButton() sets neither icon nor tool tip, so these three calls must come before the panel
    // is shown.
    onPlayOrPauseState(false);
    onSlowedSpeed(kNormalSpeed);
    onFastedSpeed(kNormalSpeed);
}

void CPlaybackToolBtnPanel::setModeIndex(int index)
{
    // Qt signals only a real change, so setting the current index again announces nothing.
    m_mode->setCurrentIndex(index);
}

void CPlaybackToolBtnPanel::onPlayOrPauseState(bool offersPause)
{
    // The button shows what a click will do: Pause during playback, Play otherwise.
    setTransportLook(m_play, offersPause ? tr("Pause") : tr("Play"), offersPause ? "Pause" : "Play");
}

void CPlaybackToolBtnPanel::onSlowedSpeed(int code)
{
    showSpeed(m_slow, tr("Slow"), "Slow", kSlowLooks, code);
}

void CPlaybackToolBtnPanel::onFastedSpeed(int code)
{
    showSpeed(m_fast, tr("Fast"), "Fast", kFastLooks, code);
}

QWidget* CPlaybackToolBtnPanel::createTransport()
{
    // Stop and open file keep one look for good, so they need no member as the other three do.
    QToolButton* stopButton = newButton("StopButton");
    setTransportLook(stopButton, tr("Stop"), "Stop");
    QToolButton* openButton = newButton("OpenFileButton");
    // These picture names do not follow the Normal and Press pattern, so setTransportLook() cannot
    // build them.
    setLook(openButton, tr("Open File"), "OpenFile", "OpenFilePress");

    connect(m_play, &QToolButton::clicked, this, &CPlaybackToolBtnPanel::playOrPause);
    connect(stopButton, &QToolButton::clicked, this, &CPlaybackToolBtnPanel::stop);
    connect(m_slow, &QToolButton::clicked, this, &CPlaybackToolBtnPanel::slow);
    connect(m_fast, &QToolButton::clicked, this, &CPlaybackToolBtnPanel::fast);
    connect(openButton, &QToolButton::clicked, this, &CPlaybackToolBtnPanel::openFile);
    return form::box(form::row({m_play, stopButton, m_slow, m_fast, openButton}, 16), "VToolBtnPanelGroup");
}

QLayout* CPlaybackToolBtnPanel::createWindowModes()
{
    // The leading stretch pushes the buttons to the right edge.
    QHBoxLayout* row = form::row({form::stretch}, 10);
    const auto add = [row](const QString& toolTip, const QString& picture) {
        QToolButton* button = newButton("VToolBtn");
        setLook(button, toolTip, picture + "_normal", picture + "_press");
        row->addWidget(button);
        return button;
    };

    const std::pair<int, QString> splits[] = {{1, tr("split1")}, {4, tr("split4")}, {9, tr("split9")}};
    // The pane count picks the picture, 4 giving "split4_normal", and is also what the click
    // sends. The lambda takes its own copy, because it runs long after the loop and C++17 cannot
    // capture a structured binding by name.
    for (const auto& [paneCount, toolTip] : splits) {
        connect(add(toolTip, QStringLiteral("split%1").arg(paneCount)), &QToolButton::clicked, this,
                [this, paneCount = paneCount] { emit changeWindowMode(paneCount); });
    }
    QToolButton* fullScreen = add(tr("split16"), "MaximazeWindow");
    connect(fullScreen, &QToolButton::clicked, this, [this] { emit emitMaximizeWindow(true); });
    fullScreen->hide();
    return row;
}

void CPlaybackToolBtnPanel::onPlayModeChanged(int index)
{
    // Synchronised play is offered in time mode only. The index of the entry serves as the panel
    // type as well, so the order of the entries in the constructor must match those values.
    m_syncPlay->setVisible(index == RECORD_PANEL_TIME);
    emit emitChangeRecordPanelType(index);
}
