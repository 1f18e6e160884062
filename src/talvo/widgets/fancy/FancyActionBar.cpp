#include "FancyActionBar.h"

#include "Form.h"
#include "StyleHelper.h"

#include <QAction>
#include <QEvent>
#include <QPainter>

namespace {
constexpr int kFadeMs = 125;
constexpr int kIconSide = 62;
} // namespace

FancyToolButton::FancyToolButton(QWidget* parent)
    : FadingButton(parent)
{
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void FancyToolButton::forceVisible(bool visible)
{
    m_visibilityForced = true;
    setVisible(visible);
}

void FancyToolButton::actionChanged()
{
    if (!m_visibilityForced && defaultAction())
        setVisible(defaultAction()->isVisible());
}

bool FancyToolButton::isTitled() const
{
    return defaultAction() && defaultAction()->property("titledAction").toBool();
}

QString FancyToolButton::title(const char* property) const
{
    return isTitled() ? defaultAction()->property(property).toString() : QString();
}

QFont FancyToolButton::titleFont(bool bold) const
{
    QFont result = font();
    result.setPointSizeF(Utils::StyleHelper::sidebarFontSize());
    result.setBold(bold);
    return result;
}

QSize FancyToolButton::sizeHint() const
{
    QSize size = iconSize().expandedTo({64, 38});
    const QFontMetrics metrics(titleFont(true));
    if (isTitled())
        size.rheight() += 10;
    if (!title("heading").isEmpty())
        size.rheight() += metrics.height() + 2;
    if (const QString subtitle = title("subtitle"); !subtitle.isEmpty()) {
        size.setWidth(20 + std::max(70, metrics.horizontalAdvance(subtitle)));
        size.rheight() += metrics.height() + 2;
    }
    return size;
}

bool FancyToolButton::event(QEvent* event)
{
    if (event->type() != QEvent::Enter && event->type() != QEvent::Leave)
        return FadingButton::event(event);
    fadeTo(event->type() == QEvent::Enter ? 1 : 0, kFadeMs);
    return true;
}

void FancyToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintHighlight(painter);

    const QString heading = title("heading");
    const QString subtitle = title("subtitle");
    const int lineHeight = QFontMetrics(titleFont(true)).height();
    const int titleRoom = lineHeight + 4;
    QRect square(0, 0, kIconSide, kIconSide);
    square.moveCenter(
        rect().adjusted(0, heading.isEmpty() ? 0 : titleRoom, 0, subtitle.isEmpty() ? 0 : -titleRoom).center());
    Utils::StyleHelper::drawIconWithShadow(icon(), square, &painter, isEnabled() ? QIcon::Normal : QIcon::Disabled, 3,
                                           QColor(0, 0, 0, 130), QPoint(1, -2));

    const auto elided = [this](const QString& text, bool bold) {
        return QFontMetrics(titleFont(bold)).elidedText(text, Qt::ElideMiddle, width() - 6);
    };
    painter.setFont(titleFont(false));
    paintTitle(painter, elided(heading, false), QRect(0, square.top() - titleRoom, width(), lineHeight), false);
    paintTitle(painter, elided(subtitle, true), QRect(0, square.bottom() + 10, width(), lineHeight), icon().isNull());
}

void FancyToolButton::paintHighlight(QPainter& painter) const
{
    const bool active = isDown() || isChecked();
    if (!active && (fader() <= 0 || !isEnabled()))
        return;
    QLinearGradient gradient(rect().topLeft(), active ? rect().topRight() : rect().bottomLeft());
    gradient.setStops({{0, Qt::transparent},
                       {0.5, active ? QColor(0, 0, 0, 50) : QColor(255, 255, 255, int(40 * fader()))},
                       {1, Qt::transparent}});
    for (const QRect& part : {rect(), QRect(0, 0, 1, height()), QRect(width() - 1, 0, 1, height())})
        painter.fillRect(part, gradient);
}

void FancyToolButton::paintTitle(QPainter& painter, const QString& text, const QRect& line, bool shadowOnly) const
{
    if (isEnabled()) {
        painter.setPen(QColor(30, 30, 30, 80));
        painter.drawText(line.translated(0, 1), Qt::AlignCenter, text);
    }
    if (!shadowOnly) {
        painter.setPen(isEnabled() ? Qt::white : Qt::gray);
        painter.drawText(line, Qt::AlignCenter, text);
    }
}

FancyActionBar::FancyActionBar(QWidget* parent)
    : QWidget(parent)
    , m_actionsLayout(form::row({}, 0))
{
    setObjectName("actionbar");
    form::fill(this, form::row({m_actionsLayout, form::space(8)}, 0), 0);
    setContentsMargins(0, 2, 0, 0);
}

void FancyActionBar::insertAction(int index, QAction* action)
{
    auto* button = new FancyToolButton(this);
    button->setDefaultAction(action);
    connect(action, &QAction::changed, button, &FancyToolButton::actionChanged);
    m_actionsLayout->insertWidget(index, button);
}

void FancyActionBar::addProjectSelector(QAction* action)
{
    insertAction(m_actionsLayout->count(), action);
}
