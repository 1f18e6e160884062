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
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTreeView>
#include <QtMath>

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

// What a combo box tells its style about its look; its own business, reached through a member of a derived class.
struct ComboOptions : QComboBox {
    using QComboBox::initStyleOption;
};

// The first of the box's texts, the one shown and those of its items, that is wider than the room that the box shows a
// text in, with the widths: the one shown is cut, and any item would be when chosen. Empty when all fit.
//
// A box that is as wide as its items ask follows them on any screen, and only the ink of a text has to fit. One pinned
// to a width of its own, wider than they ask or narrower, does not: a font draws a few per cent wider on a screen of
// more dots per inch than the tests', so there the whole advance of the text, and that much more, has to fit.
QString cutItem(const QComboBox& box)
{
    QStyleOptionComboBox option;
    (box.*&ComboOptions::initStyleOption)(&option);
    const QRect room = box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
    constexpr double kWiderScreens = 1.05;
    const int asked = box.sizeHint().width();
    const bool pinned = (box.width() == box.minimumWidth() && asked * kWiderScreens < box.width())
                        || (box.width() == box.maximumWidth() && asked > box.width());
    for (int item = -1; item < box.count(); ++item) {
        const QString text = item < 0 ? box.currentText() : box.itemText(item);
        const bool hasIcon = !(item < 0 ? box.itemIcon(box.currentIndex()) : box.itemIcon(item)).isNull();
        const int icon = hasIcon ? box.iconSize().width() + 4 : 0;
        const QFontMetrics metrics = box.fontMetrics();
        const int needed = pinned ? qCeil(metrics.horizontalAdvance(text) * kWiderScreens) + icon
                                  : metrics.tightBoundingRect(text).right() + 1 + icon;
        if (!text.isEmpty() && needed > room.width())
            return QString("'%1', which needs %2 of its %3 x %4%5 but has %6")
                .arg(text)
                .arg(needed)
                .arg(box.width())
                .arg(box.height())
                .arg(pinned ? " (pinned)" : "")
                .arg(room.width());
    }
    return {};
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

// What a view tells its delegate about the look of every cell, and what the delegate adds for one cell; both are the
// view's and the delegate's own business, reached here through a member of a derived class.
struct ViewOptions : QAbstractItemView {
    using QAbstractItemView::viewOptions;
};
struct CellOptions : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
};

QStyleOptionViewItem optionOf(const QAbstractItemView& view, const QModelIndex& index, const QRect& rect)
{
    QStyleOptionViewItem option = (view.*&ViewOptions::viewOptions)();
    option.rect = rect;
    const QStyledItemDelegate plain; // for a delegate of another kind: what a cell holds is told the same way
    const auto* delegate = qobject_cast<const QStyledItemDelegate*>(view.itemDelegate(index));
    ((delegate ? *delegate : plain).*&CellOptions::initStyleOption)(&option, index);
    return option;
}

// The text of a cell that does not fit the room its style leaves it beside the icon and the check box: one that is
// wider, or one that wraps and has a word wider than that or more lines than the cell is high. A text that a widget
// in the cell covers is not measured.
QString cutText(const QAbstractItemView& view, const QModelIndex& index)
{
    const QRect rect = view.visualRect(index);
    if (rect.isEmpty() || view.indexWidget(index) || view.isPersistentEditorOpen(index))
        return {};
    const QStyleOptionViewItem option = optionOf(view, index, rect);
    if (option.text.isEmpty())
        return {};
    const QStyle* style = view.style();
    QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &option, &view);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, &view) + 1;
    room.adjust(margin, 0, -margin, 0);
    QString text = option.text;
    text.replace(QChar::LineSeparator, '\n');
    const bool wraps = option.features.testFlag(QStyleOptionViewItem::WrapText);
    const QSize needed = QFontMetrics(option.font)
                             .boundingRect(QRect(0, 0, wraps ? room.width() : QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                           wraps ? Qt::TextWordWrap : 0, text)
                             .size();
    if (needed.width() <= room.width() && (!wraps || needed.height() <= room.height()))
        return {};
    return QString("'%1' in the row %2, column %3 needs %4 x %5 but has %6 x %7")
        .arg(option.text)
        .arg(index.row())
        .arg(index.column())
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The cells of the view, those below a collapsed branch of a tree aside, whose text does not fit. Every row is
// measured, also those scrolled out of sight: scrolling up and down does not make a column any wider.
void cutCells(const QAbstractItemView& view, const QModelIndex& parent, QStringList& cut, int& left)
{
    const QAbstractItemModel* model = view.model();
    const auto* tree = qobject_cast<const QTreeView*>(&view);
    for (int row = 0; row < model->rowCount(parent) && left > 0; ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column, --left) {
            const QString text = cutText(view, model->index(row, column, parent));
            if (!text.isEmpty())
                cut << text;
        }
        const QModelIndex branch = model->index(row, 0, parent);
        if (tree && tree->isExpanded(branch))
            cutCells(view, branch, cut, left);
    }
}

QStringList cutCells(const QAbstractItemView& view)
{
    QStringList cut;
    if (!view.model())
        return cut;
    int left = 5000; // cells; a test's views hold a few dozen rows, a long list says no more after its beginning
    cutCells(view, view.rootIndex(), cut, left);
    for (QString& line : cut)
        line.prepend(describe(&view) + ": the text ");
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
    for (const QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        if (view->isVisibleTo(&window) && !qobject_cast<const QHeaderView*>(view))
            clipped << cutCells(*view);
    }
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!isControl(control) || !control->isVisibleTo(&window) || isPartOfAControl(control, &window))
            continue;
        if (const auto* edit = qobject_cast<const QLineEdit*>(control); edit && cutsItsText(*edit)) {
            clipped << QString("%1 shows only a part of '%2'").arg(describe(control), edit->text());
            continue;
        }
        if (const auto* box = qobject_cast<const QComboBox*>(control)) {
            if (const QString cut = cutItem(*box); !cut.isEmpty()) {
                clipped << QString("%1 shows only a part of %2").arg(describe(control), cut);
                continue;
            }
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

QStringList outOfReach(const QWidget& window)
{
    QStringList unreachable;
    const QRect room = window.screen()->availableGeometry();
    if (!room.contains(window.frameGeometry()))
        unreachable << QString("%1 is %2 x %3 at %4, %5, beyond the %6 x %7 that the screen leaves")
                           .arg(describe(&window))
                           .arg(window.frameGeometry().width())
                           .arg(window.frameGeometry().height())
                           .arg(window.frameGeometry().x())
                           .arg(window.frameGeometry().y())
                           .arg(room.width())
                           .arg(room.height());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->window() != &window || !button->isVisibleTo(&window) || button->text().isEmpty())
            continue;
        bool scrolls = false;
        for (const QWidget* holder = button->parentWidget(); holder && !scrolls; holder = holder->parentWidget())
            scrolls = qobject_cast<const QAbstractScrollArea*>(holder);
        if (!scrolls && button->visibleRegion().boundingRect() != button->rect())
            unreachable << describe(button) + " is not wholly in sight";
    }
    return unreachable;
}
