#pragma once

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <initializer_list>

class QAbstractItemView;
class QTableView;
class QTableWidget;

// Forms shaped like the screen, with the same margins and spacing everywhere:
//
//     form::fill(this, form::column({
//         form::rows({
//             {tr("Name:"), name = form::lineEdit("lineEditName", 63)},
//             {tr("Port:"), port = form::numberEdit("lineEditPort", 1, 65535)},
//         }),
//         form::stretch,
//         form::buttonRow({ok = form::primaryButton(tr("OK")), cancel = form::button(tr("Cancel"))}),
//     }));
//
// Widgets are made without a parent and get one when their layout is put on a widget.
namespace form {

constexpr int kMargin = 16;
constexpr int kSpacing = 8;

// One place in a layout: a widget, a nested layout, a text (which becomes a label), or {} for an empty cell.
struct Item {
    constexpr Item() = default;
    constexpr Item(QWidget* content)
        : widget(content)
    {
    }
    constexpr Item(QLayout* content)
        : layout(content)
    {
    }
    Item(const QString& text);

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int stretchFactor = 0;
    int pixels = 0;
    int columnSpan = 1;
    Qt::Alignment alignment;
};
using Items = std::initializer_list<Item>;

// `item` with a share of the room that is left over.
constexpr Item grow(Item item, int factor = 1)
{
    item.stretchFactor = factor;
    return item;
}

constexpr Item align(Item item, Qt::Alignment alignment)
{
    item.alignment = alignment;
    return item;
}

constexpr Item span(Item item, int columns)
{
    item.columnSpan = columns;
    return item;
}

constexpr Item space(int pixels)
{
    Item item;
    item.pixels = pixels;
    return item;
}

inline constexpr Item stretch = grow({});

// Layouts. None has margins until fill() gives it some.
QHBoxLayout* row(Items items, int spacing = kSpacing);
QVBoxLayout* column(Items items, int spacing = kSpacing);
QHBoxLayout* buttonRow(Items buttons); // at the right edge
QGridLayout* grid(std::initializer_list<Items> lines);
// A grid of {label, field} lines whose fields take the spare width; an item alone spans its line.
QGridLayout* rows(std::initializer_list<Items> lines);
void addRow(QGridLayout* grid, Items line);
// Shows or hides the whole line of the grid that holds `field`, its label included.
void setRowVisible(QWidget* field, bool visible);

void fill(QWidget* host, QLayout* layout, int margin = kMargin);
void fill(QWidget* host, QLayout* layout, const QMargins& margins);

// Containers
QGroupBox* group(const QString& title, QLayout* content, const QString& name = {});
QFrame* card(QLayout* content, const QString& name = {}); // a group without a title
QWidget* box(QLayout* content, const QString& name = {}); // invisible, to hide or size things together
QFrame* separator(Qt::Orientation orientation = Qt::Horizontal);

// Any widget with its object name: make<QSlider>("sliderHue", Qt::Horizontal).
template <class Widget, class... Arguments>
Widget* make(const QString& name, Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(name);
    return widget;
}

// Controls
QLabel* label(const QString& text, const QString& name = {});
QLabel* heading(const QString& text, const QString& name = {});
QLabel* hint(const QString& text, const QString& name = {}); // muted, wraps
QToolButton* button(const QString& text, const QString& name = "NormalControlButton");
// In the accent colour: the one action that a form is there for.
QToolButton* primaryButton(const QString& text, const QString& name = "NormalControlButton");
// Flat, with a picture of the skin ("/icons/edit.png") or a resource (":/images/up.png").
QToolButton* iconButton(const QString& picture, const QString& toolTip, const QString& name = {}, int size = 28);
QLineEdit* lineEdit(const QString& name, int maxLength = 0);
QLineEdit* passwordEdit(const QString& name, int maxLength = 0);
QLineEdit* numberEdit(const QString& name, int minimum, int maximum);
void acceptNumbers(QLineEdit* edit, int minimum, int maximum);
QSpinBox* spinBox(const QString& name, int minimum, int maximum);
QComboBox* comboBox(const QString& name, const QStringList& items = {});
QCheckBox* checkBox(const QString& name, const QString& text = {});
QRadioButton* radioButton(const QString& name, const QString& text);

// Tables: read-only, striped, selected by whole rows, the last column taking the spare width.
QTableWidget* table(const QString& name, const QStringList& headers);
void setUpTable(QTableView* view);
void nameScrollBars(QAbstractItemView* view);

} // namespace form
