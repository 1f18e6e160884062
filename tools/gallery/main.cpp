// Shows every kind of widget in one skin, for work on the style sheet.
//
//   cmake --build build --target gallery && build/tools/gallery/gallery [skin]

#include "CBoxDialog.h"
#include "CFunToolButton.h"
#include "CItemProcessbarDelegate.h"
#include "CLoadingTableView.h"
#include "CMessageBox.h"
#include "CMyIpAddrEdit.h"
#include "CStyleManager.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "Paths.h"

#include <QtWidgets>

namespace {

// Returns its argument so that a widget can be disabled inside a layout expression. The template
// also takes a QAction, which has setDisabled as well.
template <class Widget>
Widget* disabled(Widget* widget)
{
    widget->setDisabled(true);
    return widget;
}

template <class Button>
Button* checked(Button* button)
{
    // This must come first, as setChecked does nothing on a button that is not checkable.
    button->setCheckable(true);
    button->setChecked(true);
    return button;
}

// The button and open are both copied into the slot, since this function returns long before a
// click. The button hands itself to open as the parent for what is shown, and as the connection's
// context it ends the connection when it is destroyed.
QWidget* opener(const QString& text, const std::function<void(QWidget*)>& open)
{
    QToolButton* button = form::button(text);
    QObject::connect(button, &QToolButton::clicked, button, [=] { open(button); });
    return button;
}

// Builds new widgets on each call, because the window and an opened dialog show this form at the
// same time and a widget can sit in one layout only.
QLayout* fields()
{
    auto* address = new CMyIpAddrEdit;
    address->setText("192.168.100.10");
    auto* date = new QDateTimeEdit(QDateTime::currentDateTime());
    date->setCalendarPopup(true);
    QComboBox* editable = form::comboBox({}, {"8080", "34567"});
    editable->setEditable(true);
    QLineEdit* hinted = form::lineEdit({});
    hinted->setPlaceholderText("Placeholder");
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setValue(40);
    auto* progress = new QProgressBar;
    progress->setValue(60);

    // form::Item stands for text, a widget or a nested layout alike, which lets the Switch and
    // Option rows pass a form::row as their second field.
    const auto line = [](const char* label, form::Item first, form::Item second) {
        return std::array{form::Item(QString(label)), form::grow(first), form::grow(second)};
    };
    QGridLayout* grid = form::grid({});
    for (const auto& [label, first, second] : {
             line("Text:", new QLineEdit("Front door"), disabled(new QLineEdit("Disabled"))),
             line("Address:", address, hinted),
             line("Choice:", form::comboBox({}, {"Main stream", "Sub stream"}), disabled(form::comboBox({}, {"Off"}))),
             line("Number:", form::spinBox({}, 0, 99), editable),
             line("Time:", date, disabled(new QTimeEdit)),
             line("Level:", slider, progress),
             line("Switch:", checked(new QCheckBox("On")),
                  form::row({new QCheckBox("Off"), disabled(checked(new QCheckBox("Fixed")))})),
             line("Option:", checked(new QRadioButton("One")),
                  form::row({new QRadioButton("Two"), disabled(new QRadioButton("Three"))})),
         })
        form::addRow(grid, {label, first, second});
    return grid;
}

void openDialog(QWidget* parent)
{
    // The dialog can live on the stack because exec() returns only after it has closed.
    CBoxDialog dialog("Gallery", parent, CBoxDialog::Draggable | CBoxDialog::CloseButton);
    dialog.setWindowTitle("Box dialog");
    form::fill(&dialog, form::column({fields(), form::buttonRow({form::primaryButton("OK"), form::button("Cancel")})}));
    dialog.exec();
}

// The parameter is unused and is there to match the signature that opener expects.
void openMenu(QWidget*)
{
    QMenu menu;
    menu.addAction(CStyleManager::icon("/icons/edit.png"), "Edit");
    checked(menu.addAction("Checked"));
    menu.addSeparator();
    // addMenu returns the submenu, so Inner goes into More and not into the outer menu.
    menu.addMenu("More")->addAction("Inner");
    disabled(menu.addAction("Disabled"));
    menu.exec(QCursor::pos());
}

QLayout* buttons()
{
    // Made directly, without a form helper, so a style rule that reaches only one kind of tool
    // button shows when the two stand side by side.
    auto* plain = new QToolButton;
    plain->setText("Tool");
    return form::column({
        form::row({form::primaryButton("Primary"), checked(form::button("Checked")),
                   disabled(form::primaryButton("Disabled")), new QPushButton("Push"), plain,
                   form::iconButton("/icons/edit.png", "A tool tip"), form::stretch}),
        form::row({opener("Dialog", openDialog), opener("Menu", openMenu),
                   opener("Question", [](QWidget* parent) { CMessageBox::confirm(parent, "Remove the device?"); }),
                   opener("Toast", [](QWidget*) { FancyMessageBox::showMessage("Settings saved"); }),
                   opener("File", [](QWidget* parent) { QFileDialog::getOpenFileName(parent); }), form::stretch}),
    });
}

QWidget* table()
{
    QTableWidget* table = form::table({}, {"Name", "Address", "Progress"});
    // The table does not take ownership of a delegate; having the table as its parent is what gets
    // it deleted.
    table->setItemDelegateForColumn(2, new CItemProcessbarDelegate(table));
    table->setRowCount(20);
    for (int row = 0; row < table->rowCount(); ++row) {
        auto* name = new QTableWidgetItem(QString("Camera %1").arg(row));
        // Rows cycle through the three check states: 0 is unchecked, 1 partly checked, 2 checked.
        name->setCheckState(Qt::CheckState(row % 3));
        auto* progress = new QTableWidgetItem("Sending");
        // Progress climbs by 250 a row, from 0 in row 0 to 2000 in row 8 and 4750 in row 19. Row 3
        // holds a negative value, which shows no percentage.
        progress->setData(CItemProcessbarDelegate::ROLE_PROGRESS, row == 3 ? -1000 : row * 250);
        table->setItem(row, 0, name);
        table->setItem(row, 1, new QTableWidgetItem("10.0.0.1"));
        table->setItem(row, 2, progress);
    }
    table->selectRow(1);
    // Sorting is turned on last. Earlier, a row could move as soon as one of its items was set,
    // and its other items would land in a different row.
    table->setSortingEnabled(true);
    return table;
}

QWidget* tree()
{
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    auto* group = new QTreeWidgetItem(tree, {"Group"});
    group->setIcon(0, CStyleManager::icon("/icons/Group.png"));
    // Each state gives both the text and the picture, so Connected loads /icons/IPC_Connected.png.
    // The group owns the items made here.
    for (const QString state : {"Connected", "Disconnected", "RealPlayed"})
        (new QTreeWidgetItem(group, {state}))->setIcon(0, CStyleManager::icon("/icons/IPC_" + state + ".png"));
    tree->expandAll();
    tree->setCurrentItem(group->child(0));
    return tree;
}

QWidget* tile(const QString& name)
{
    // The pictures of a tile share one stem: Map reads Map_normal.png, Map_press.png and
    // Map_dis.png, with the pressed one passed twice. The normal picture sets the size, so without
    // it the tile would be 0 by 0.
    const QString stem = CStyleManager::path("/buttons/" + name);
    const QSize size = QPixmap(stem + "_normal.png").size();
    auto* button = new CFunToolButton(nullptr, size);
    button->setFixedSize(size);
    button->setConfigName(stem + "_normal.png", stem + "_press.png", stem + "_press.png", stem + "_dis.png");
    button->setIndex(0, name);
    return button;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before any widget or pixmap, and as the first local it is destroyed after the
    // window.
    const QApplication application(argc, argv);
    // Started from build/tools/gallery, two levels up and down again leads to build/bin.
    Paths::setProgramFolder(QCoreApplication::applicationDirPath() + "/../../bin");
    // Without an argument the skin is default. The style is loaded before the widgets are built,
    // since several of them fetch their icons while being built.
    CStyleManager::loadStylesFrom(CStyleManager::skinsFolder() + '/'
                                  + QCoreApplication::arguments().value(1, "default"));
    CStyleManager::applyToApplication();

    auto* tabs = new QTabWidget;
    tabs->addTab(form::box(form::row({table()})), "Table");
    tabs->addTab(new QPlainTextEdit("Some text"), "Text");

    QWidget window;
    // The layouts take over the parentless widgets, tabs included, so they are destroyed with
    // window. The loading table is disabled at once, which keeps its cover on view.
    form::fill(&window,
               form::row(
                   {
                       form::column({form::group("Fields", fields()), form::group("Buttons", buttons()),
                                     form::card(form::row({tile("Monitor"), tile("DeviceManager"),
                                                           disabled(tile("Map")), form::stretch})),
                                     form::stretch}),
                       form::column({tabs, form::row({tree(), new QCalendarWidget}), disabled(new CLoadingTableView)}),
                   },
                   form::kMargin));
    window.resize(1200, 700);
    window.show();
    return QApplication::exec();
}
