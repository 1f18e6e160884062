/*
 * Takes over the paint event of a watched QToolButton: it fills a style option from the button's
 * current state and lets the button's style draw it. Other events and other kinds of objects go on
 * to QObject's filter. The painter keeps nothing about the buttons, so one shared instance can
 * serve many of them.
 */
#include "CToolButtonPainter.h"

#include <QAction>
#include <QEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace {

Qt::ToolButtonStyle buttonStyle(const QToolButton* button, const QStyleOptionToolButton* option)
{
    auto style = button->toolButtonStyle();
    if (style == Qt::ToolButtonFollowStyle)
        style = Qt::ToolButtonStyle(button->style()->styleHint(QStyle::SH_ToolButtonStyle, option, button));

    // Text beside the icon is dropped for a default action of less than normal priority.
    const QAction* action = button->defaultAction();
    if (style == Qt::ToolButtonTextBesideIcon && action && action->priority() < QAction::NormalPriority)
        style = Qt::ToolButtonIconOnly;

    // With neither icon nor arrow to draw, the button falls back to its text, if it has one.
    if (button->icon().isNull() && button->arrowType() == Qt::NoArrow && style != Qt::ToolButtonTextOnly)
        style = button->text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly;
    return style;
}

} // namespace

CToolButtonPainter* CToolButtonPainter::Instance()
{
    static CToolButtonPainter painter;
    return &painter;
}

bool CToolButtonPainter::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = event->type() == QEvent::Paint ? qobject_cast<QToolButton*>(watched) : nullptr;
    if (!button)
        return QObject::eventFilter(watched, event);

    QStyleOptionToolButton option;
    initStyleOption(button, &option);
    QStylePainter(button).drawComplexControl(QStyle::CC_ToolButton, option);
    // Stops the event here; otherwise the button's own paintEvent() would draw over this.
    return true;
}

void CToolButtonPainter::initStyleOption(QToolButton* button, QStyleOptionToolButton* option) const
{
    if (!button || !option)
        return;

    // Must come before the flags below, because initFrom() sets the state anew.
    option->initFrom(button);
    option->iconSize = button->iconSize();
    option->text = button->text();
    option->icon = button->icon();
    option->arrowType = button->arrowType();
    option->pos = button->pos();
    option->font = button->font();

    // At rest this gives Sunken and Raised together; a checked button has Sunken, On and Open, and
    // a held one loses Raised.
    option->state |= QStyle::State_Sunken;
    option->state.setFlag(QStyle::State_AutoRaise, button->isDown() || button->autoRaise());
    option->state.setFlag(QStyle::State_On, button->isChecked());
    option->state.setFlag(QStyle::State_Open, button->isChecked());
    option->state.setFlag(QStyle::State_Raised, !button->isChecked() && !button->isDown());

    const bool hasMenuButton = button->popupMode() == QToolButton::MenuButtonPopup;
    option->subControls = QStyle::SC_ToolButton;
    option->subControls.setFlag(QStyle::SC_ToolButtonMenu, hasMenuButton);
    option->activeSubControls = button->isDown() ? QStyle::SC_None : QStyle::SC_ToolButton;

    option->features = QStyleOptionToolButton::None;
    option->features.setFlag(QStyleOptionToolButton::MenuButtonPopup, hasMenuButton);
    option->features.setFlag(QStyleOptionToolButton::Arrow, button->arrowType() != Qt::NoArrow);
    option->features.setFlag(QStyleOptionToolButton::PopupDelay, button->popupMode() == QToolButton::DelayedPopup);
    option->toolButtonStyle = buttonStyle(button, option);
}
