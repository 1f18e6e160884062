/*
 * Fills the title bar of the base pane with choice boxes and buttons and turns their use into
 * signals for the owner. Clicks on buttons with a Btn_Type_EX go out through the base class; a
 * choice in a box activates the pane first and then reports the index. A PTZ click takes two
 * steps: sig_onPtzClicked() asks, and onShowPtzWidget() passes the request on when the answer is
 * yes.
 */
#include "CMonitorWidget.h"

#include "CToolButtonPainter.h"

#include <QComboBox>
#include <QToolButton>

namespace {

constexpr int kWallFishMode = 4; // the modes below it are those of a ceiling camera

} // namespace

CMonitorWidget::CMonitorWidget(QWidget* parent, int nIndex, int titleStyle)
    : CVideoWidget(parent, nIndex, titleStyle, WND_TYPE_MONITOR)
{
    m_fishModeBox = addChoiceBox(tr("Fish Mode"), {}, &CVideoWidget::sig_ChangeFishMode);
    addChoiceBox(tr("Video Proportion"), {tr("Auto"), tr("Original"), tr("4:3"), tr("16:9")},
                 &CVideoWidget::sig_ChangeProtortion);

    const auto icon = [](const char* first, const char* second, QIcon::Mode mode, QIcon::State state) {
        QIcon result(imagePath(first));
        result.addFile(imagePath(second), QSize(20, 20), mode, state);
        return result;
    };
    // The second picture shows while the button is checked, so these buttons need setCheckable().
    const auto switchIcon = [&](const char* off, const char* on) { return icon(off, on, QIcon::Normal, QIcon::On); };
    const auto pushIcon = [&](const char* normal, const char* selected) {
        return icon(normal, selected, QIcon::Selected, QIcon::Off);
    };
    m_recordButton = addTitleButton(switchIcon("unrecord", "record"), tr("Record"), BTN_RECORD);
    QToolButton* snapshot = addTitleButton(pushIcon("snapshot", "snapshot2"), tr("Snapshot"), BTN_CAPTURE);
    QToolButton* audio = addTitleButton(switchIcon("unaudio", "audio"), tr("Audio"), BTN_AUDIO);
    // Without a Btn_Type_EX, this button and the colour button do not send sig_OnBtnClick; they
    // have their own signals, connected below.
    QToolButton* ptz = addTitleButton(pushIcon("ptz", "ptz2"), tr("PTZ"));
    QToolButton* colour = addTitleButton(pushIcon("color", "color2"), tr("Video Color"));
    addTitleButton(QIcon(imagePath("close")), tr("Close"), BTN_STOP);

    m_recordButton->setCheckable(true);
    audio->setCheckable(true);
    for (QToolButton* button : {m_recordButton, snapshot, audio, ptz, colour})
        button->installEventFilter(CToolButtonPainter::Instance());
    connect(ptz, &QToolButton::clicked, this, &CMonitorWidget::sig_onPtzClicked);
    connect(colour, &QToolButton::clicked, this, &CVideoWidget::sig_colorBtnClicked);

    m_fishModeBox->hide();
    audio->hide();
    colour->hide();
}

void CMonitorWidget::SetFishEyeEnable(bool bEnable, int nMode)
{
    // Clearing and refilling the box changes its current index, which would otherwise go out as a
    // fish mode chosen by the operator.
    const QSignalBlocker silence(m_fishModeBox);
    m_fishModeBox->setVisible(bEnable && nMode != -1);
    m_fishModeBox->clear();
    if (nMode == kWallFishMode) {
        m_fishModeBox->addItem(tr("Wall") + "_P180");
    } else if (nMode >= 0 && nMode < kWallFishMode) {
        // The position of a view in this list is its mode number: mode 2 selects the entry ending
        // in 2P.
        for (const char* view : {"1O+3R", "4R", "2P", "1O"})
            m_fishModeBox->addItem(tr("Ceil") + '_' + view);
        m_fishModeBox->setCurrentIndex(nMode);
    }
}

void CMonitorWidget::onShowPtzWidget(bool show)
{
    if (show)
        emit sig_ptzBtnClicked();
}

void CMonitorWidget::slot_setBtnCheck(Btn_Type_EX btnType, bool bCheck)
{
    if (btnType == BTN_RECORD)
        m_recordButton->setChecked(bCheck);
}

QComboBox* CMonitorWidget::addChoiceBox(const QString& toolTip, const QStringList& items, ChoiceSignal chosen)
{
    auto* box = new QComboBox(titleBar());
    box->setToolTip(toolTip);
    box->addItems(items);
    box->setMinimumWidth(20);
    box->setMaximumWidth(80);
    box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    box->setFocusPolicy(Qt::NoFocus);
    addToTitleBar(box);
    // Connected after the items are in, because adding the first item to an empty box moves the
    // index from -1 to 0 and would be reported as a choice.
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, chosen](int index) {
        requestActivation();
        emit(this->*chosen)(GetFrameHWND(), index);
        setFocus();
    });
    return box;
}
