/*
 * Turns brace lists of Item into Qt layouts and makes the widgets that go in them. boxOf() and
 * addRow() read each Item and decide whether it becomes content, stretch, space or an empty cell.
 * fill() then puts the finished layout on a host. setRowVisible() goes the other way, from a
 * widget through its parent's nested layouts to a grid line, so it finds the line only after
 * fill() has run.
 */
#include "Form.h"

#include "CStyleManager.h"

#include <QHeaderView>
#include <QIntValidator>
#include <QScrollBar>
#include <QTableWidget>

namespace form {
namespace {

constexpr int kColumnSpacing = 12;
constexpr int kGroupMargin = 12;
constexpr int kTableRowHeight = 30;
constexpr QSize kButtonSize(84, 30);

// Content decides first, then a positive stretch; whatever is left is fixed space, so {} adds a
// spacing of 0. Column spans play no part in a box.
template <class Box>
Box* boxOf(Items items, int spacing)
{
    auto* layout = new Box;
    layout->setContentsMargins({});
    layout->setSpacing(spacing);
    for (const Item& item : items) {
        if (item.widget)
            layout->addWidget(item.widget, item.stretchFactor, item.alignment);
        else if (item.layout)
            layout->addLayout(item.layout, item.stretchFactor);
        else if (item.stretchFactor > 0)
            layout->addStretch(item.stretchFactor);
        else
            layout->addSpacing(item.pixels);
        // QBoxLayout::addLayout() takes no alignment, unlike addWidget(), so a nested layout gets
        // it set on itself.
        if (item.layout)
            item.layout->setAlignment(item.alignment);
    }
    return layout;
}

// Searches nested layouts but not the layout inside a child widget, so a field wrapped by box() is
// not found from outside that box. `widget` must not be null, because spacers answer null and
// would match.
bool holds(QLayoutItem* item, const QWidget* widget)
{
    if (QLayout* layout = item->layout()) {
        for (int i = 0; i < layout->count(); ++i) {
            if (holds(layout->itemAt(i), widget))
                return true;
        }
    }
    return item->widget() == widget;
}

void setItemVisible(QLayoutItem* item, bool visible)
{
    if (QLayout* layout = item->layout()) {
        for (int i = 0; i < layout->count(); ++i)
            setItemVisible(layout->itemAt(i), visible);
    } else if (QWidget* widget = item->widget()) {
        widget->setVisible(visible);
    }
}

int rowOf(const QGridLayout* grid, int index)
{
    int row = 0;
    int unused = 0;
    grid->getItemPosition(index, &row, &unused, &unused, &unused);
    return row;
}

// The innermost grid under `layout` that holds `widget`.
QGridLayout* gridHolding(QLayout* layout, const QWidget* widget)
{
    if (!layout || !holds(layout, widget))
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        // Inner layouts are asked first, so a grid within a grid wins. A field in a row() inside a
        // grid cell gets null from that row, and the enclosing grid is answered.
        if (QGridLayout* inner = gridHolding(layout->itemAt(i)->layout(), widget))
            return inner;
    }
    return qobject_cast<QGridLayout*>(layout);
}

// The style sheet picks a widget's variant by this property, which leaves the object name free.
template <class Widget>
Widget* withLook(Widget* widget, const char* look)
{
    widget->setProperty("look", look);
    return widget;
}

} // namespace

Item::Item(const QString& text)
    : widget(label(text))
{
}

QHBoxLayout* row(Items items, int spacing)
{
    return boxOf<QHBoxLayout>(items, spacing);
}

QVBoxLayout* column(Items items, int spacing)
{
    return boxOf<QVBoxLayout>(items, spacing);
}

QHBoxLayout* buttonRow(Items buttons)
{
    QHBoxLayout* layout = row(buttons);
    layout->insertStretch(0, 1);
    return layout;
}

QGridLayout* grid(std::initializer_list<Items> lines)
{
    auto* layout = new QGridLayout;
    layout->setContentsMargins({});
    layout->setHorizontalSpacing(kColumnSpacing);
    layout->setVerticalSpacing(kSpacing);
    for (const Items& line : lines)
        addRow(layout, line);
    return layout;
}

QGridLayout* rows(std::initializer_list<Items> lines)
{
    QGridLayout* layout = grid(lines);
    // Set after the lines are in, so it overrides any stretch factor that an item gave column 1.
    layout->setColumnStretch(1, 1);
    return layout;
}

// Appends one line below the existing ones. An item alone counts as a whole line: it spans to the
// right edge, its space applies to height as well as width, and its stretch goes to the row. In a
// longer line the stretch goes to the item's column.
void addRow(QGridLayout* grid, Items line)
{
    constexpr int kToLastColumn = -1;
    // An empty QGridLayout already reports one row, so rowCount() alone would leave row 0 blank.
    const int row = grid->count() == 0 ? 0 : grid->rowCount();
    int column = 0;
    for (const Item& item : line) {
        const int columns = line.size() == 1 ? kToLastColumn : item.columnSpan;
        if (item.widget)
            grid->addWidget(item.widget, row, column, 1, columns, item.alignment);
        else if (item.layout)
            grid->addLayout(item.layout, row, column, 1, columns, item.alignment);
        else if (item.pixels > 0)
            grid->addItem(new QSpacerItem(item.pixels, line.size() == 1 ? item.pixels : 0), row, column);

        if (item.stretchFactor > 0 && line.size() == 1)
            grid->setRowStretch(row, item.stretchFactor);
        else if (item.stretchFactor > 0)
            grid->setColumnStretch(column, item.stretchFactor);
        // Advances for empty cells too, which is how {} skips a column. {label, span(field, 2),
        // button} lands in columns 0, 1 and 3.
        column += item.columnSpan;
    }
}

void setRowVisible(QWidget* field, bool visible)
{
    // The field is switched first, so it follows even when no grid is found.
    field->setVisible(visible);
    QGridLayout* grid = field->parentWidget() ? gridHolding(field->parentWidget()->layout(), field) : nullptr;
    if (!grid)
        return;
    int index = 0;
    while (!holds(grid->itemAt(index), field))
        ++index;
    const int row = rowOf(grid, index);
    // Switches each item that starts in the field's row, including neighbours that share a nested
    // row() with the field.
    for (int i = 0; i < grid->count(); ++i) {
        if (rowOf(grid, i) == row)
            setItemVisible(grid->itemAt(i), visible);
    }
}

void fill(QWidget* host, QLayout* layout, int margin)
{
    fill(host, layout, QMargins(margin, margin, margin, margin));
}

// Replaces margins set on `layout` earlier, so a layout that needs its own has to be nested in the
// one passed here. The host must have no layout yet, because QWidget keeps its first one and
// refuses another.
void fill(QWidget* host, QLayout* layout, const QMargins& margins)
{
    layout->setContentsMargins(margins);
    host->setLayout(layout);
}

QGroupBox* group(const QString& title, QLayout* content, const QString& name)
{
    auto* group = make<QGroupBox>(name, title);
    fill(group, content, kGroupMargin);
    return group;
}

QFrame* card(QLayout* content, const QString& name)
{
    auto* card = withLook(make<QFrame>(name), "card");
    fill(card, content, kGroupMargin);
    return card;
}

QWidget* box(QLayout* content, const QString& name)
{
    auto* box = make<QWidget>(name);
    fill(box, content, 0);
    return box;
}

QFrame* separator(Qt::Orientation orientation)
{
    auto* line = withLook(new QFrame, "separator");
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

QLabel* label(const QString& text, const QString& name)
{
    return make<QLabel>(name, text);
}

QLabel* heading(const QString& text, const QString& name)
{
    return withLook(label(text, name), "heading");
}

QLabel* hint(const QString& text, const QString& name)
{
    QLabel* hint = withLook(label(text, name), "hint");
    hint->setWordWrap(true);
    return hint;
}

QToolButton* button(const QString& text, const QString& name)
{
    auto* button = withLook(make<QToolButton>(name), "button");
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A minimum size replaces the size hint as the lower limit, so it has to hold the text too.
    const int textWidth = button->fontMetrics().horizontalAdvance(text) + 2 * kColumnSpacing;
    // A text 100 pixels wide needs 100 + 24 = 124, giving 124 x 30; one of 40 needs 64 and stays
    // at 84 x 30.
    button->setMinimumSize(kButtonSize.expandedTo({textWidth, 0}));
    return button;
}

QToolButton* primaryButton(const QString& text, const QString& name)
{
    return withLook(button(text, name), "primary");
}

QToolButton* iconButton(const QString& picture, const QString& toolTip, const QString& name, int size)
{
    auto* button = make<QToolButton>(name);
    const QIcon icon = picture.startsWith(':') ? QIcon(picture) : CStyleManager::icon(picture);
    button->setIcon(icon);
    button->setIconSize(icon.actualSize({size, size}));
    button->setFixedSize(size, size);
    button->setToolTip(toolTip);
    // The button has no text, so the tooltip doubles as the name that screen readers announce.
    button->setAccessibleName(toolTip);
    return button;
}

QLineEdit* lineEdit(const QString& name, int maxLength)
{
    auto* edit = make<QLineEdit>(name);
    // 0 leaves Qt's own limit of 32767 characters.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QLineEdit* passwordEdit(const QString& name, int maxLength)
{
    QLineEdit* edit = lineEdit(name, maxLength);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QLineEdit* numberEdit(const QString& name, int minimum, int maximum)
{
    QLineEdit* edit = lineEdit(name);
    acceptNumbers(edit, minimum, maximum);
    return edit;
}

void acceptNumbers(QLineEdit* edit, int minimum, int maximum)
{
    // Parented to the edit because setValidator() takes no ownership. Unfinished input can still
    // stand in the field, such as nothing at all, or 0 in a range of 1 to 65535;
    // hasAcceptableInput() tells it apart.
    auto* validator = new QIntValidator(minimum, maximum, edit);
    // "8,080" would pass a local validator and then read as 0.
    QLocale digitsOnly = QLocale::c();
    digitsOnly.setNumberOptions(QLocale::RejectGroupSeparator);
    validator->setLocale(digitsOnly);
    edit->setValidator(validator);
}

QSpinBox* spinBox(const QString& name, int minimum, int maximum)
{
    auto* spin = make<QSpinBox>(name);
    spin->setRange(minimum, maximum);
    return spin;
}

QComboBox* comboBox(const QString& name, const QStringList& items)
{
    auto* combo = make<QComboBox>(name);
    combo->addItems(items);
    return combo;
}

QCheckBox* checkBox(const QString& name, const QString& text)
{
    return make<QCheckBox>(name, text);
}

QRadioButton* radioButton(const QString& name, const QString& text)
{
    return make<QRadioButton>(name, text);
}

QTableWidget* table(const QString& name, const QStringList& headers)
{
    auto* table = make<QTableWidget>(name, 0, headers.size());
    table->setHorizontalHeaderLabels(headers);
    setUpTable(table);
    return table;
}

void setUpTable(QTableView* view)
{
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAlternatingRowColors(true);
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Even hidden, this header sets the row heights, so the default section size below still
    // applies.
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(kTableRowHeight);
    view->horizontalHeader()->setStretchLastSection(true);
    // With whole rows selected, every header section would otherwise be highlighted.
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    nameScrollBars(view);
}

void nameScrollBars(QAbstractItemView* view)
{
    view->verticalScrollBar()->setObjectName("VerticalScrollBar");
    view->horizontalScrollBar()->setObjectName("HorizontalScrollBar");
}

} // namespace form
