/*
 * Wraps a QSubWidget, the surface that holds the video frame and the title bar, and passes
 * requests and events between it and the owner. Signals of the surface and clicks on title buttons
 * go out with the frame handle added, so one receiver can tell several panes apart. In the other
 * direction, emitting sig_setBtnCheck, sig_resetWnd or sig_wndMesInfo on the pane runs the
 * matching slot. Derived panes add their buttons through addTitleButton() and reportClicksAs().
 */
#include "CVideoWidget.h"

#include "CStyleManager.h"
#include "CVideoFrame.h"
#include "QSubWidget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

// The surface must be initialised before the title layout and label, because titleBar() reads it.
CVideoWidget::CVideoWidget(QWidget* parent, int nIndex, int titleStyle, _WND_TYPE kind)
    : QFrame(parent)
    , m_surface(new QSubWidget(this, nIndex))
    , m_titleLayout(new QHBoxLayout(titleBar()))
    , m_titleLabel(new QLabel(titleBar()))
{
    // Registered so that signals with these types can cross threads through queued connections.
    qRegisterMetaType<Btn_Type_EX>();
    qRegisterMetaType<WndMessage_type>();
    setObjectName("CVideoWidget");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_surface->initWndType(kind);

    titleBar()->setProperty("translucent", titleStyle > kOpaqueTitleStyle);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLayout->setContentsMargins(0, 0, 0, 0);
    m_titleLayout->setSpacing(1);
    // The stretch gives the label the spare width, which keeps the buttons added later at the
    // right.
    m_titleLayout->addWidget(m_titleLabel, 1);

    auto* layout = new QVBoxLayout(this);
    // Leaves one pixel on each side for the border that paintEvent() draws.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_surface);

    connect(m_surface, &QSubWidget::action, this, &CVideoWidget::requestActivation);
    connect(m_surface, &QSubWidget::sig_rightBtnClick, this, [this] {
        requestActivation();
        emit sig_OnMouseRightBtnClick(GetFrameHWND());
    });
    connect(m_surface, &QSubWidget::DoubleClickVideoWidget, this, [this] { emit sig_dbWndclick(GetFrameHWND()); });
    connect(m_surface, &QSubWidget::sig_sendPtzCommand, this,
            [this](int command, int type) { emit sig_sendPtzCommand(GetFrameHWND(), command, type); });
    connect(m_surface, &QSubWidget::floatingChanged, this, [this, layout](bool floating) {
        layout->invalidate();
        emit floatingChanged(GetFrameHWND(), floating);
    });
    // These connections name the base class, yet where a derived pane overrides slot_setBtnCheck()
    // or slot_wndMesInfo(), its override runs.
    connect(this, &CVideoWidget::sig_setBtnCheck, this, &CVideoWidget::slot_setBtnCheck);
    connect(this, &CVideoWidget::sig_resetWnd, this, &CVideoWidget::slot_resetWnd);
    connect(this, &CVideoWidget::sig_wndMesInfo, this, &CVideoWidget::slot_wndMesInfo);
}

void* CVideoWidget::GetFrameHWND() const
{
    return m_surface->videoFrame();
}

int CVideoWidget::GetWinIndex() const
{
    return m_surface->GetWinIndex();
}

void CVideoWidget::OnActive(bool bActive, bool bShow)
{
    // A repeated call with the same bActive does nothing, even if bShow differs.
    if (bActive == m_active)
        return;
    m_active = bActive;
    m_surface->setActive(bActive, bShow);
    // The border lies outside the surface, so that rim is enough to repaint.
    update(QRegion(rect()) - m_surface->geometry());
}

void CVideoWidget::SetFishEyeEnable(bool, int) {}

void CVideoWidget::SetWndTitle(const QString& title)
{
    m_titleLabel->setText(title);
}

void CVideoWidget::SetWndStatus(int status)
{
    m_surface->SetWndStatus(status);
}

bool CVideoWidget::IsPlaying() const
{
    return m_surface->isPlaying();
}

void CVideoWidget::slot_setBtnCheck(Btn_Type_EX, bool) {}

void CVideoWidget::slot_resetWnd()
{
    m_surface->Refresh();
    m_titleLabel->clear();
}

void CVideoWidget::slot_wndMesInfo(WndMessage_type type, int, const QString& strParam2)
{
    if (type == WND_MSG_TITLE)
        SetWndTitle(strParam2);
    else if (type == WND_MSG_TEXT)
        m_surface->SetMessage(strParam2);
}

QWidget* CVideoWidget::titleBar() const
{
    return m_surface->titleBar();
}

void CVideoWidget::addToTitleBar(QWidget* widget)
{
    m_titleLayout->addWidget(widget);
}

QToolButton* CVideoWidget::addTitleButton(const QIcon& icon, const QString& toolTip)
{
    auto* button = new QToolButton(titleBar());
    button->setMaximumSize(18, 18);
    button->setFocusPolicy(Qt::TabFocus);
    button->setIcon(icon);
    button->setToolTip(toolTip);
    addToTitleBar(button);
    // Connected before the click report, and slots run in the order of connection, so the owner
    // hears of the activation before the click.
    connect(button, &QToolButton::clicked, this, &CVideoWidget::requestActivation);
    return button;
}

QToolButton* CVideoWidget::addTitleButton(const QIcon& icon, const QString& toolTip, Btn_Type_EX btnType)
{
    QToolButton* button = addTitleButton(icon, toolTip);
    reportClicksAs(button, btnType);
    return button;
}

void CVideoWidget::reportClicksAs(QToolButton* button, Btn_Type_EX btnType)
{
    connect(button, &QToolButton::clicked, this, [this, btnType] { emit sig_OnBtnClick(GetFrameHWND(), btnType); });
}

void CVideoWidget::requestActivation()
{
    emit sig_activWnd(GetFrameHWND());
}

QString CVideoWidget::imagePath(const QString& name)
{
    return QStringLiteral(":/resources/images/%1.png").arg(name);
}

void CVideoWidget::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(CStyleManager::color(m_active ? SkinColor::VideoWidgetSelected : SkinColor::VideoWidgetUnSelected));
    // A one pixel pen draws the right and bottom edges just past the rectangle; in a pane 100
    // wide, the -1 keeps the right edge in column 99.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
