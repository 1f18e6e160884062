/*
 * Adds two optional control bars to the base pane and keeps their display in step with playback.
 * Button clicks leave as the base class's sig_OnBtnClick and a released slider as sig_sliderMoved,
 * while speed and progress come back as messages to slot_wndMesInfo(). The pointers to the
 * controls stay null until the matching setup method runs, so the methods that update them check
 * for null first.
 */
#include "CPlayViewWidget.h"

#include "QSubWidget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

namespace {

constexpr int kProgressEnd = 1000;

// Each code is the speed factor times 1024: 512 is 1/2X and 8192 is 8X.
constexpr struct {
    int code;
    const char* text;
} kSpeeds[] = {{128, QT_TRANSLATE_NOOP("CPlayViewWidget", "1/8X")}, {256, QT_TRANSLATE_NOOP("CPlayViewWidget", "1/4X")},
               {512, QT_TRANSLATE_NOOP("CPlayViewWidget", "1/2X")}, {1024, QT_TRANSLATE_NOOP("CPlayViewWidget", "1X")},
               {2048, QT_TRANSLATE_NOOP("CPlayViewWidget", "2X")},  {4096, QT_TRANSLATE_NOOP("CPlayViewWidget", "4X")},
               {8192, QT_TRANSLATE_NOOP("CPlayViewWidget", "8X")}};

} // namespace

CPlayViewWidget::CPlayViewWidget(QWidget* parent, int nIndex, int titleStyle, _WND_TYPE kind)
    : CVideoWidget(parent, nIndex, titleStyle, kind)
{
    surface()->setTitleBarHeight(0);
}

void CPlayViewWidget::setupTopToolBar()
{
    addTitleButton(QIcon(imagePath("configIcon")), {}, BTN_CONFIG);

    QWidget* bar = createBar("topToolBar");
    addBarButton(bar, BTN_OPEN, "play_open", "play_open_press");
    addBarButton(bar, BTN_CAPTURE, "play_screenshot", "play_screenshot_press");
    m_saveButton = addBarButton(bar, BTN_RECORD, "play_save", "play_save_press");
    m_saveButton->setCheckable(true);
    // This bar is not added to the pane's layout, so it needs a size of its own.
    bar->resize(130, 20);
    bar->hide();
}

void CPlayViewWidget::setupPlayToolBar()
{
    QWidget* bar = createBar("playToolBar");
    m_playButton = addBarButton(bar, BTN_PLAY, "pause", "play");
    m_playButton->setCheckable(true);
    addBarButton(bar, BTN_STOP, "stop_normal", "stop_press");

    m_progress = new QSlider(Qt::Horizontal, bar);
    m_progress->setRange(0, kProgressEnd);
    // Reports the end of a drag, as a value from 0 to 1000; setValue() does not trigger it, so
    // incoming progress is not sent back to the owner.
    connect(m_progress, &QSlider::sliderReleased, this, [this] { emit sig_sliderMoved(m_progress->value()); });
    bar->layout()->addWidget(m_progress);

    addBarButton(bar, BTN_SLOW, "slow_normal", "slow_press");
    addBarButton(bar, BTN_FAST, "fast_normal", "fast_press");
    m_speedLabel = new QLabel("1x", bar);
    m_speedLabel->setMinimumSize(25, 23);
    m_speedLabel->setAlignment(Qt::AlignCenter);
    bar->layout()->addWidget(m_speedLabel);

    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Goes below the surface in the column that the base constructor made.
    layout()->addWidget(bar);
}

void CPlayViewWidget::SetSpeed(int code)
{
    if (!m_speedLabel)
        return;
    // Cleared first, so a code that is not in the table leaves the label blank.
    m_speedLabel->clear();
    for (const auto& speed : kSpeeds) {
        if (speed.code == code)
            m_speedLabel->setText(tr(speed.text));
    }
}

void CPlayViewWidget::resetBtnStatus()
{
    if (m_saveButton)
        m_saveButton->setChecked(false);
    // The slider stands for the whole play bar: setupPlayToolBar() creates it together with the
    // play button and the label.
    if (m_progress) {
        m_playButton->setChecked(false);
        m_progress->setValue(0);
        m_speedLabel->clear();
    }
}

void CPlayViewWidget::slot_wndMesInfo(WndMessage_type type, int nParam1, const QString& strParam2)
{
    // While the operator holds the slider, progress messages are dropped, or they would pull the
    // handle away from the pointer.
    if (type == WND_MSG_SPEED)
        SetSpeed(nParam1);
    else if (type != WND_MSG_PROGRESS)
        CVideoWidget::slot_wndMesInfo(type, nParam1, strParam2);
    else if (m_progress && !m_progress->isSliderDown())
        m_progress->setValue(nParam1);
}

QWidget* CPlayViewWidget::createBar(const char* name)
{
    auto* bar = new QWidget(this);
    bar->setObjectName(name);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    return bar;
}

QToolButton* CPlayViewWidget::addBarButton(QWidget* bar, Btn_Type_EX btnType, const char* normal, const char* pressed)
{
    auto* button = new QToolButton(bar);
    button->setStyleSheet(QStringLiteral("QToolButton{border:0px;image:url(%1)}"
                                         "QToolButton:pressed,QToolButton:checked{image:url(%2)}")
                              .arg(imagePath(normal), imagePath(pressed)));
    bar->layout()->addWidget(button);
    reportClicksAs(button, btnType);
    return button;
}
