/*
 * Paints a title bar and turns mouse events on it into moves and size changes of the target. A
 * press stores m_dragOffset, and moves apply it until the release clears it. The buttons and the
 * double click end in virtual slots, from which a subclass can call toggleMaximized(); that keeps
 * m_maximized, the saved geometry and the button in step. initUI() has to run before that, since
 * it supplies the folder for the icons.
 */
#include "CTitleBar.h"

#include "CMainIni.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace {
constexpr int kLogoSize = 23;
constexpr int kButtonInset = 5;
constexpr int kButtonGap = 2;
} // namespace

CTitleBar::CTitleBar(QWidget* parent)
    : QFrame(parent)
    , m_target(parent)
    , m_minButton(addButton("SysMin", tr("Min")))
    , m_maxButton(addButton("SysMax", tr("Max")))
    , m_closeButton(addButton("SysClose", tr("Close")))
{
    connect(m_minButton, &QToolButton::clicked, this, &CTitleBar::onMinimal);
    connect(m_maxButton, &QToolButton::clicked, this, &CTitleBar::onMaxNormal);
    connect(m_closeButton, &QToolButton::clicked, this, &CTitleBar::onClose);
}

// Runs from the constructor's initialiser list, before the members declared after the buttons
// exist, so it must not read m_buttonSize; initUI() applies the size.
QToolButton* CTitleBar::addButton(const QString& name, const QString& toolTip)
{
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setToolTip(toolTip);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (CMainIni::isHasFrame())
        button->hide();
    return button;
}

void CTitleBar::initUI(const QString& skinDir)
{
    setObjectName("DlgTitleBar");
    m_skinDir = skinDir;
    for (QToolButton* button : {m_minButton, m_maxButton, m_closeButton})
        button->setFixedSize(m_buttonSize);
    m_minButton->setIcon(QIcon(skinDir + "/buttons/sys_min.png"));
    m_maxButton->setIcon(QIcon(skinDir + "/buttons/sys_max.png"));
    m_maxButton->setCheckable(true);
    m_closeButton->setIcon(QIcon(skinDir + "/buttons/sys_cls.png"));
    // A folder without this picture leaves the logo of an earlier call in place.
    if (const QPixmap logo(skinDir + "/logos/logo_top2.png"); !logo.isNull())
        m_logo = logo;
}

void CTitleBar::setTitle(const QString& title)
{
    m_title = title;
    if (m_target)
        m_target->setWindowTitle(title);
    update();
}

void CTitleBar::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

void CTitleBar::setTextAlignment(Qt::Alignment alignment)
{
    m_textAlignment = alignment;
    update();
}

void CTitleBar::setSimpleEnable(bool simple)
{
    m_simple = simple;
    m_minButton->setVisible(!simple);
}

void CTitleBar::hideMaxNormal()
{
    m_maxButton->hide();
}

void CTitleBar::setFollowTitle(CTitleBar* other)
{
    if (other)
        m_followTitle = other;
}

void CTitleBar::moveWidget(int x, int y)
{
    if (m_target)
        m_target->move(x, y);
}

void CTitleBar::toggleMaximized(const QString& maxToolTip, const QString& normalToolTip)
{
    if (!m_target)
        return;
    m_maximized = !m_maximized;
    // Saved before the target grows, as the way back. This is a plain geometry change, so the
    // window system's own maximised state is not involved and m_maximized has to tell.
    if (m_maximized)
        m_normalGeometry = m_target->geometry();
    m_target->setGeometry(m_maximized ? m_target->screen()->availableGeometry() : m_normalGeometry);
    m_maxButton->setIcon(QIcon(m_skinDir + (m_maximized ? "/buttons/sys_normal.png" : "/buttons/sys_max.png")));
    m_maxButton->setToolTip(m_maximized ? normalToolTip : maxToolTip);
    // A click has already flipped the button, but a double click or a drag has not.
    m_maxButton->setChecked(m_maximized);
}

void CTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_target)
        m_dragOffset = event->globalPos() - m_target->pos();
}

void CTitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragOffset.reset();
    QFrame::mouseReleaseEvent(event);
}

void CTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_simple && event->button() == Qt::LeftButton)
        onMaxNormal(!m_maximized);
}

void CTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragOffset)
        return;
    const QPoint position = event->globalPos() - *m_dragOffset;
    // Restoring puts the target back at its saved place, so it has to come before the move below.
    if (m_maximized)
        onMaxNormal(true);
    // The target is not null here: a press without one stores no offset.
    m_target->move(position);
    // right() is the last column inside: at x 100 and width 300 it is 399, so the other window
    // starts at 400.
    if (m_followTitle)
        m_followTitle->moveWidget(m_target->geometry().right() + 1, m_target->geometry().top());
}

void CTitleBar::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_logo.isNull())
        painter.drawPixmap(1, (height() - kLogoSize) / 2, kLogoSize, kLogoSize, m_logo);

    QFont font = painter.font();
    font.setPointSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(m_textColor);
    painter.drawText(rect(), int(m_textAlignment), m_title);
}

void CTitleBar::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const QSize size = m_closeButton->size();
    // From the right edge inwards: in a bar 400 wide, buttons of 20 land at x 375, 353 and 331. A
    // hidden button still keeps its place.
    QPoint position(width() - kButtonInset - size.width(), (height() - size.height()) / 2);
    for (QToolButton* button : {m_closeButton, m_maxButton, m_minButton}) {
        button->move(position);
        position.rx() -= size.width() + kButtonGap;
    }
}
