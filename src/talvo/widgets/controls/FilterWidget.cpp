/*
 * Builds a filter box from a line edit and a clear button laid over its trailing margin. Edits by
 * the user go straight out as filterChanged(), while every change of text, from code too, decides
 * whether the button is faded in.
 */
#include "FilterWidget.h"

#include "Form.h"
#include "IconSet.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyle>

HintLineEdit::HintLineEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_defaultFocusPolicy(focusPolicy())
{
}

void HintLineEdit::setRefuseFocus(bool refuse)
{
    if (std::exchange(m_refuseFocus, refuse) != refuse)
        setFocusPolicy(refuse ? Qt::NoFocus : m_defaultFocusPolicy);
}

void HintLineEdit::mousePressEvent(QMouseEvent* event)
{
    // Under NoFocus a click gives no focus by itself, so it is taken here, with a reason that
    // focusInEvent() lets through.
    if (m_refuseFocus && !hasFocus())
        setFocus(Qt::OtherFocusReason);
    QLineEdit::mousePressEvent(event);
}

void HintLineEdit::focusInEvent(QFocusEvent* event)
{
    // Qt hands the focus back when the window is activated or a popup closes, whatever the policy.
    // It is passed over unless the mouse is on the field.
    const bool handedBack = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (m_refuseFocus && handedBack && !rect().contains(mapFromGlobal(QCursor::pos())))
        event->ignore();
    else
        QLineEdit::focusInEvent(event);
}

IconButton::IconButton(QWidget* parent)
    : FadingButton(parent)
{
    setCursor(Qt::ArrowCursor);
}

void IconButton::animateShow(bool visible)
{
    fadeTo(visible ? 1 : 0, 160);
}

void IconButton::paintEvent(QPaintEvent*)
{
    const QIcon::Mode enabledMode = isDown() ? QIcon::Selected : QIcon::Normal;
    QPainter painter(this);
    painter.setOpacity(fader());
    style()->drawItemPixmap(&painter, rect(), Qt::AlignCenter,
                            icon().pixmap(16, isEnabled() ? enabledMode : QIcon::Disabled));
}

FilterWidget::FilterWidget(QWidget* parent, LayoutMode mode)
    : QWidget(parent)
    , m_editor(new HintLineEdit(this))
    , m_clearButton(new IconButton(m_editor))
{
    setObjectName("FileterWidget");
    m_editor->setPlaceholderText(tr("Filter"));
    const int reserve = style()->inherits("OxygenStyle") ? 24 : 22;
    // Keeps the text from running under the button, which sits at the left in right-to-left
    // layouts.
    m_editor->setTextMargins(isRightToLeft() ? reserve : 0, 0, isRightToLeft() ? 0 : reserve, 0);
    form::fill(this, mode == EditorAfterSpacer ? form::row({form::stretch, m_editor}, 0) : form::row({m_editor}, 0), 0);

    const QString themeIcon = isRightToLeft() ? "edit-clear-locationbar-ltr" : "edit-clear-locationbar-rtl";
    m_clearButton->setIcon(QIcon::fromTheme(themeIcon, QIcon::fromTheme("edit-clear", createIconSet("cleartext.png"))));
    m_clearButton->setToolTip(tr("Clear text"));
    // Clicking it leaves the focus where it was.
    m_clearButton->setFocusPolicy(Qt::NoFocus);

    connect(m_clearButton, &QToolButton::clicked, this, &FilterWidget::reset);
    connect(m_editor, &QLineEdit::textChanged, this, &FilterWidget::checkButton);
    connect(m_editor, &QLineEdit::textEdited, this, &FilterWidget::filterChanged);
}

void FilterWidget::setFixedHeight(int height)
{
    QWidget::setFixedHeight(height);
    m_editor->setFixedHeight(height);
}

void FilterWidget::reset()
{
    // A faded-out button still takes clicks, so an empty field must stay silent.
    if (text().isEmpty())
        return;
    m_editor->setText({});
    // setText() does not emit textEdited, so the signal is sent by hand.
    emit filterChanged({});
}

void FilterWidget::checkButton(const QString& text)
{
    const bool hasText = !text.isEmpty();
    // Only a change between empty and not empty starts a fade; further keys leave it running.
    if (std::exchange(m_hasText, hasText) != hasText)
        m_clearButton->animateShow(hasText);
}

void FilterWidget::resizeEvent(QResizeEvent*)
{
    const QMargins margins = m_editor->textMargins();
    // One margin is 0, so the larger is the reserve: 22 gives a button 26 wide.
    const QSize size(std::max(margins.left(), margins.right()) + 4, m_editor->height());
    m_clearButton->setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignRight, size, m_editor->rect()));
}
