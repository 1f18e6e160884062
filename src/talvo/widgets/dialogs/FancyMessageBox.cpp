#include "FancyMessageBox.h"

#include "CStyleManager.h"
#include "QueueOrder.h"
#include "WindowShape.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>

#include <limits>

namespace {

constexpr int kHeight = 50;
constexpr int kTextPadding = 20;
constexpr int kLifetimeMs = 3000;
constexpr int kScreenMargin = 10; // kept free on either side, so that a notice never touches the screen's edge

FancyMessageBox* s_this = nullptr; // GUI thread only

QFont messageFont()
{
    QFont font;
    font.setBold(true);
    font.setPointSize(10);
    return font;
}

const QScreen* screenOfActiveWindow()
{
    const QWidget* window = QApplication::activeWindow();
    return window ? window->screen() : QApplication::primaryScreen();
}

} // namespace

void FancyMessageBox::showMessage(const QString& text)
{
    // Direct on the GUI thread and queued from any other, which so never creates or touches the widget.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMetaObject::invokeMethod(qApp, QueueOrder::posted([text] { Instance()->emit_message(text); }));
}

void FancyMessageBox::showMessageQueued(const QString& text)
{
    showMessage(text);
}

FancyMessageBox* FancyMessageBox::Instance()
{
    if (!s_this) {
        s_this = new FancyMessageBox;
        qAddPostRoutine(&FancyMessageBox::UnInstance);
    }
    return s_this;
}

void FancyMessageBox::UnInstance()
{
    delete std::exchange(s_this, nullptr);
}

QFontMetrics FancyMessageBox::metrics()
{
    return QFontMetrics(messageFont());
}

int FancyMessageBox::room()
{
    const QScreen* screen = screenOfActiveWindow();
    return screen ? screen->availableGeometry().width() - 2 * kScreenMargin - kTextPadding
                  : std::numeric_limits<int>::max();
}

FancyMessageBox::FancyMessageBox(QWidget* parent)
    : FancyMessageBox(QString(), parent)
{
}

FancyMessageBox::FancyMessageBox(const QString& text, QWidget* parent)
    : QLabel(text, parent)
    , m_effect(new QGraphicsOpacityEffect(this))
    , m_fade(new QPropertyAnimation(this, "opacity", this))
{
    // A notice must never take a key or a click away from the operator.
    // Unmanaged, because the frame of some window managers would catch the clicks that are meant to pass through.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool
                   | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput | Qt::BypassWindowManagerHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setTextFormat(Qt::PlainText);
    setFixedHeight(kHeight);
    setGraphicsEffect(m_effect);

    m_fade->setDuration(kLifetimeMs);
    m_fade->setKeyValues({{0.0, 0.0}, {0.4, 1.0}, {0.9, 1.0}, {1.0, 0.0}});
    connect(m_fade, &QPropertyAnimation::finished, this, &QWidget::hide);
    connect(this, &FancyMessageBox::signal_message, this, &FancyMessageBox::slot_message);
}

void FancyMessageBox::emit_message(const QString& text)
{
    emit signal_message(text);
}

void FancyMessageBox::slot_message(const QString& text)
{
    setText(text);
    resize(metrics().horizontalAdvance(text) + kTextPadding, kHeight);
    placeOverActiveWindow();
    show();
}

void FancyMessageBox::show()
{
    m_fade->stop();
    setOpacity(0);
    QWidget::show();
    raise(); // above a window opened while the last message was on screen, as no window manager keeps it there
    m_fade->start();
}

qreal FancyMessageBox::opacity() const
{
    return m_effect->opacity();
}

void FancyMessageBox::setOpacity(qreal opacity)
{
    m_effect->setOpacity(opacity);
}

void FancyMessageBox::placeOverActiveWindow()
{
    const QWidget* window = QApplication::activeWindow();
    if (window && window != this)
        centreOn(this, window->geometry());
    else
        centreOnDesktop(this);
    const QScreen* screen = screenOfActiveWindow();
    if (!screen)
        return;
    // A window that reaches past the screen's edge, or a text wider than the window, would push it off the screen.
    const QRect area = screen->availableGeometry().marginsRemoved({kScreenMargin, 0, kScreenMargin, 0});
    move(std::max(area.left(), std::min(x(), area.right() + 1 - width())),
         std::max(area.top(), std::min(y(), area.bottom() + 1 - height())));
}

void FancyMessageBox::paintEvent(QPaintEvent*)
{
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, CStyleManager::color(SkinColor::FancyMessageBoxTitleBackBegin));
    gradient.setColorAt(1, CStyleManager::color(SkinColor::FancyMessageBoxTitleBackEnd));

    QPainter painter(this);
    painter.setPen(CStyleManager::color(SkinColor::FancyMessageBoxTitleTextColor));
    painter.setBrush(gradient);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(messageFont());
    painter.drawText(rect(), Qt::AlignCenter, text());
}
