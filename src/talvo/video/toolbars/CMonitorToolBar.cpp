/*
 * Builds one row of fixed-size buttons that carry out nothing themselves: pane commands leave as
 * wndBtnClicked, splits as changePageNum. The owner reports the actual state back through
 * SetShowWndNo and setWndBtnState. Those set check marks with setChecked, which raises neither
 * clicked nor triggered, so a report never comes back as a command.
 */
#include "CMonitorToolBar.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

constexpr int kBarHeight = 25;

constexpr char kBarStyle[] =
    "QWidget{border-bottom:1px solid #cccccc;background:qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
    "stop:0 rgba(249, 249, 249, 255),stop:1 rgba(221, 218, 217, 255));}"
    "QToolButton{color:black;border-top:0px;border-left:1px outset #dddddd;border-right:1px outset #cccccc}"
    "QToolButton:checked{border-left:1px inset #dddddd;border-right:1px inset #cccccc}";

} // namespace

CMonitorToolBar::CMonitorToolBar(QWidget* parent)
    : QFrame(parent)
    , m_splits(new QActionGroup(this))
{
    setFixedHeight(kBarHeight);
    setStyleSheet(kBarStyle);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    addCommandButton(tr("Stop"), "stop", 75, BTN_STOP);
    addCommandButton(tr("Capture"), "snapshot", 80, BTN_CAPTURE);
    m_recordButton = addCommandButton(tr("Record"), "unrecord", 75, BTN_RECORD);
    m_recordButton->setCheckable(true);
    m_audioButton = addCommandButton(tr("Audio"), "audio", 75, BTN_AUDIO);
    m_audioButton->setCheckable(true);
    QToolButton* volume = addButton(15);
    volume->setMenu(new CVoiceControl(this));
    // The volume button sends no command, but is listed here so that it is enabled and disabled
    // with the others.
    m_paneButtons << volume;
    row->addStretch(1);

    for (const int paneCount : {1, 4, 6, 8, 9, 16}) {
        QToolButton* button = addButton(41);
        // The button mirrors its action's check mark, which selects between the two pictures in
        // the style below.
        button->setDefaultAction(addSplit(paneCount));
        button->setStyleSheet(
            QStringLiteral("QToolButton{background-image:url(\":/resources/images/split%1_normal.png\")}"
                           "QToolButton:checked{background-image:url(\":/resources/images/split%1_press.png\")}")
                .arg(paneCount));
    }

    QToolButton* more = addButton(50);
    more->setText(tr("More"));
    more->setStyleSheet("QToolButton::menu-indicator {image: None;}");
    more->setMenu(new QMenu(this));
    for (const int paneCount : {25, 36}) {
        QAction* action = addSplit(paneCount);
        action->setText(QString::number(paneCount));
        more->menu()->addAction(action);
    }
}

// The split buttons and "More" are not in the list and stay usable.
void CMonitorToolBar::setWndToolBtnEnable(bool enable)
{
    for (QToolButton* button : qAsConst(m_paneButtons))
        button->setEnabled(enable);
}

// A count that has no action, such as 2, leaves no split checked.
void CMonitorToolBar::SetShowWndNo(int paneCount)
{
    for (QAction* action : m_splits->actions())
        action->setChecked(action->data().toInt() == paneCount);
}

// Any state but 0 counts as on; types other than record and audio are ignored.
void CMonitorToolBar::setWndBtnState(Btn_Type_EX btnType, int state)
{
    if (btnType == BTN_RECORD)
        m_recordButton->setChecked(state != 0);
    else if (btnType == BTN_AUDIO)
        m_audioButton->setChecked(state != 0);
}

QToolButton* CMonitorToolBar::addButton(int width)
{
    auto* button = new QToolButton(this);
    button->setFixedSize(width, kBarHeight);
    button->setPopupMode(QToolButton::InstantPopup);
    // Adds to the row made in the constructor, so the order of calls there is the order on screen.
    layout()->addWidget(button);
    return button;
}

QToolButton* CMonitorToolBar::addCommandButton(const QString& text, const char* picture, int width, Btn_Type_EX btnType)
{
    QToolButton* button = addButton(width);
    button->setText(text);
    button->setIcon(QIcon(QStringLiteral(":/resources/images/%1.png").arg(picture)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setStyleSheet("font-weight:bold");
    // A click has already flipped a checkable button when this signal goes out; setWndBtnState can
    // then set it to the real state.
    connect(button, &QToolButton::clicked, this, [this, btnType] { emit wndBtnClicked(btnType); });
    m_paneButtons << button;
    return button;
}

QAction* CMonitorToolBar::addSplit(int paneCount)
{
    // An action created with a group as its parent joins that group, which keeps at most one split
    // checked, those in the "More" menu included.
    auto* action = new QAction(m_splits);
    action->setCheckable(true);
    action->setData(paneCount);
    connect(action, &QAction::triggered, this, [this, paneCount] { emit changePageNum(paneCount); });
    return action;
}
