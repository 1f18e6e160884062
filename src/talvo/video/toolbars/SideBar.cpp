/*
 * Shows the widget's own actions as a column of rows, 60 pixels each, and ties two of them to
 * panels that open beside the bar. Painting and hit testing both go through rowRect, so they agree
 * on where a row lies. A press toggles the action, and the toggle shows or hides its panel;
 * eventFilter carries the opposite direction, from a hidden panel back to its action.
 */
#include "SideBar.h"

#include "CColorControlWidget.h"
#include "CPtzCtrlPanel.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kRowHeight = 60;
constexpr int kOpenWidth = 40;

QColor grey(int level)
{
    return {level, level, level, 200};
}

} // namespace

SideBar::SideBar(QWidget* parent)
    : CollapsibleBar(parent, Qt::SubWindow)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(0.9);
    addPanel(tr("PTZ"), new CPtzCtrlPanel(this));
    addPanel(tr("VideoColor"), new CColorControlWidget(this));
}

QAction* SideBar::addItem(const QString& text, const QIcon& icon)
{
    auto* action = new QAction(icon, text, this);
    action->setCheckable(true);
    connect(action, &QAction::toggled, this, qOverload<>(&QWidget::update));
    addAction(action);
    return action;
}

QAction* SideBar::actionAt(QPoint point) const
{
    // The sign must be tested before dividing: -10 / 60 is 0 and would hit the first row. Past the
    // last row, value() returns null.
    const int offset = point.y() - rowRect(0).top();
    return offset >= 0 && rect().contains(point) ? actions().value(offset / kRowHeight) : nullptr;
}

QSize SideBar::sizeHint() const
{
    const int rowsHeight = actions().size() * kRowHeight;
    if (!isShrink())
        return {kOpenWidth, rowsHeight};
    // The handle is never taller than the dock, while the open bar keeps its full height for the
    // rows.
    return {kHandleWidth, dock() ? qMin(rowsHeight, dock()->height()) : rowsHeight};
}

void SideBar::paintOpen(QPainter& painter)
{
    const auto rule = [&](int y, int level) { painter.fillRect(0, y, width(), 1, grey(level)); };
    painter.fillRect(rect(), grey(125));

    const QList<QAction*> items = actions();
    for (int row = 0; row < items.size(); ++row) {
        const QAction* action = items.at(row);
        const QRect area = rowRect(row);
        if (action->isChecked()) {
            painter.fillRect(area, grey(19));
            rule(area.top(), 9);
        } else {
            rule(area.top(), 15);
            rule(area.top() + 1, 55);
        }
        action->icon().paint(&painter, QRect(0, area.top(), width(), 40));
        painter.setPen(grey(action->isChecked() ? 255 : 217));
        painter.drawText(QRect(0, area.bottom() - 19, width(), 15), Qt::AlignCenter, action->text());
    }
    const int bottom = rowRect(items.size() - 1).bottom();
    rule(bottom - 1, 15);
    rule(bottom, 55);
}

void SideBar::paintEvent(QPaintEvent* event)
{
    // Nothing is drawn until the pointer first enters, though the bar is there and receives the
    // mouse.
    if (m_painted)
        CollapsibleBar::paintEvent(event);
}

void SideBar::enterEvent(QEvent*)
{
    m_painted = true;
    update();
}

// The bar vanishes when the pointer leaves over the edge at which it is docked.
void SideBar::leaveEvent(QEvent* event)
{
    m_painted = QCursor::pos().x() < mapToGlobal(rect().topRight()).x();
    update();
    CollapsibleBar::leaveEvent(event);
}

void SideBar::mousePressEvent(QMouseEvent* event)
{
    if (QAction* action = actionAt(event->pos())) {
        // Toggled first, so receivers of itemPressed see the new state.
        action->toggle();
        emit itemPressed(action);
    }
}

void SideBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (QAction* action = actionAt(event->pos()))
        emit itemClicked(action);
}

bool SideBar::eventFilter(QObject* watched, QEvent* event)
{
    // HideToParent comes when the panel itself is hidden, not when only an ancestor is. Unchecking
    // hides the panel once more, which changes nothing.
    if (event->type() == QEvent::HideToParent && m_panelActions.contains(watched))
        m_panelActions.value(watched)->setChecked(false);
    return CollapsibleBar::eventFilter(watched, event);
}

void SideBar::addPanel(const QString& text, QWidget* panel)
{
    // Taken before addItem adds the row, so the first panel gets 0 and the second 60.
    const int top = actions().size() * kRowHeight;
    QAction* action = addItem(text, {});
    m_panelActions.insert(panel, action);
    panel->installEventFilter(this);
    connect(action, &QAction::toggled, panel, [this, panel, top](bool open) {
        // Shown first, because a panel centres itself when it takes its size.
        panel->setVisible(open);
        if (open)
            panel->move(mapToGlobal(QPoint(-panel->width(), top)));
    });
}

// The rows are centred as a block: two rows in a height of 300 start at 90 and 150.
QRect SideBar::rowRect(int row) const
{
    return {0, (height() - actions().size() * kRowHeight) / 2 + row * kRowHeight, width(), kRowHeight};
}
