#include "Clipping.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>

namespace {

bool isControl(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return !label->text().isEmpty();
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QComboBox*>(widget)
           || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
           || qobject_cast<const QAbstractSlider*>(widget);
}

// A control that is a part of another one (the edit of a combo box, the arrows of a tab bar) is that one's business;
// the caption that a button carries as a label of its own is not.
bool isPartOfAControl(const QWidget* widget, const QWidget* top)
{
    const bool caption = qobject_cast<const QLabel*>(widget);
    for (const QWidget* holder = widget->parentWidget(); holder && holder != top; holder = holder->parentWidget()) {
        if (caption && qobject_cast<const QAbstractButton*>(holder))
            continue;
        if (isControl(holder) || qobject_cast<const QTabBar*>(holder) || qobject_cast<const QAbstractItemView*>(holder))
            return true;
    }
    return false;
}

// A button without a text shows a picture of the size it was given. A label may need several lines; the other
// controls show one line of text, which needs the font's height within their frame, however much padding the style
// would like around it.
QSize leastSizeOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control); button && button->text().isEmpty())
        return {};
    QSize least = control.minimumSizeHint();
    if (!qobject_cast<const QLabel*>(&control)) {
        const int frame = control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &control);
        least.setHeight(std::min(least.height(), control.fontMetrics().height() + 2 * frame));
    }
    return least;
}

QString describe(const QWidget* widget)
{
    QString text = widget->metaObject()->className();
    if (!widget->objectName().isEmpty())
        text += " \"" + widget->objectName() + '"';
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        text += " '" + label->text() + '\'';
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty())
        text += " '" + button->text() + '\'';
    return text;
}

// Whether the edit shows only a part of its text: its least size does not follow the text.
bool cutsItsText(const QLineEdit& edit)
{
    if (edit.text().isEmpty() || edit.echoMode() != QLineEdit::Normal)
        return false;
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect room =
        edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).marginsRemoved(edit.textMargins());
    constexpr int kCursorMargin = 2; // the edit keeps as much free on each side
    return edit.fontMetrics().horizontalAdvance(edit.text()) > room.width() - 2 * kCursorMargin;
}

// The titles of the columns that are narrower than their text.
QStringList cutTitles(const QHeaderView& header)
{
    QStringList cut;
    const QAbstractItemModel* model = header.model();
    if (!model || header.orientation() != Qt::Horizontal)
        return cut;
    const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    for (int section = 0; section < header.count(); ++section) {
        const QString title = model->headerData(section, Qt::Horizontal).toString();
        if (header.isSectionHidden(section) || title.isEmpty())
            continue;
        const int needed = header.fontMetrics().horizontalAdvance(title) + 2 * margin;
        if (header.sectionSize(section) < needed)
            cut << QString("the column '%1' is %2 wide, less than its %3")
                       .arg(title)
                       .arg(header.sectionSize(section))
                       .arg(needed);
    }
    return cut;
}

} // namespace

QStringList clippedControls(const QWidget& window)
{
    QStringList clipped;
    for (const QHeaderView* header : window.findChildren<QHeaderView*>()) {
        if (header->isVisibleTo(&window))
            clipped << cutTitles(*header);
    }
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!isControl(control) || !control->isVisibleTo(&window) || isPartOfAControl(control, &window))
            continue;
        if (const auto* edit = qobject_cast<const QLineEdit*>(control); edit && cutsItsText(*edit)) {
            clipped << QString("%1 shows only a part of '%2'").arg(describe(control), edit->text());
            continue;
        }
        const QSize least = leastSizeOf(*control);
        if (control->width() < least.width() || control->height() < least.height()) {
            clipped << QString("%1 is %2 x %3, less than its %4 x %5")
                           .arg(describe(control))
                           .arg(control->width())
                           .arg(control->height())
                           .arg(least.width())
                           .arg(least.height());
            continue;
        }
        for (const QWidget* holder = control->parentWidget(); holder; holder = holder->parentWidget()) {
            if (qobject_cast<const QAbstractScrollArea*>(holder->parentWidget()))
                break; // the viewport: scrolling is not clipping
            const QRect inHolder(control->mapTo(holder, QPoint()), control->size());
            if (!holder->rect().contains(inHolder)) {
                clipped << QString("%1 sticks out of %2").arg(describe(control), describe(holder));
                break;
            }
            if (holder == &window)
                break;
        }
    }
    return clipped;
}
