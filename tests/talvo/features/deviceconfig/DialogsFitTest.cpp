// The dialogs of the device configuration, opened from their pages as the operator opens them, on a screen that
// leaves windows 800 x 600, in English and in Chinese and in both skins: each lies on the screen with its buttons in
// sight, and shows every text whole. A dialog is a row of the table.

#include "CBoxDialog.h"
#include "Clipping.h"
#include "ConfigMenu.h"
#include "ConfigPageTest.h"
#include "Languages.h"
#include "WorkArea.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTableView>

namespace {

// Presses the page's button of that text, translated in the page's context, once the page offers it.
void press(QWidget& page, const char* context, const char* text)
{
    const QString label = QCoreApplication::translate(context, text);
    ASSERT_TRUE(waitUntil([&] {
        const QAbstractButton* button = findButton(page, label);
        return button && button->isEnabled();
    })) << text;
    clickButton(page, label);
}

struct DialogRow {
    const char* name;
    int channel; // of the recorder, or -1 for the recorder itself
    ConfigMenu::Id menu;
    std::function<void(QWidget& page)> open;
    // Whether the dialog shows what it is going to show; some wait for an answer of the device first.
    std::function<bool(QWidget& dialog)> ready = [](QWidget&) { return true; };
};

void PrintTo(const DialogRow& row, std::ostream* out)
{
    *out << row.name;
}

DialogRow accountDialog(const char* name, const char* button)
{
    return {name, -1, ConfigMenu::Users, [button](QWidget& page) { press(page, "CUserManagerConfig", button); }};
}

const DialogRow kDialogs[] = {
    accountDialog("Add user", "Add User"),
    accountDialog("Modify user", "Modify User"),
    accountDialog("Add group", "Add Group"),
    accountDialog("Modify group", "Modify Group"),
    accountDialog("Delete group", "Delete Group"),
    accountDialog("Modify password", "Modify Password"),
    {"Remote channel", 4, ConfigMenu::DigitalChannel,
     [](QWidget& page) { press(page, "CDigitalChannelConfig", "Add"); },
     [](QWidget& dialog) { return child<QWidget>(dialog, "lineEditCfgName")->isEnabled(); }},
    {"Partition", -1, ConfigMenu::Disks,
     [](QWidget& page) {
         child<QTableView>(page, "tableViewDisk")->selectRow(1);
         press(page, "CDiskConfig", "Partition");
     }},
    {"Daylight saving", -1, ConfigMenu::System,
     [](QWidget& page) {
         auto* dst = child<QCheckBox>(page, "checkBoxDST");
         if (!dst->isChecked())
             dst->click();
         child<QAbstractButton>(page, "toolButtonDSTSetting")->click();
     }},
};

class DialogsFit : public ConfigPageTest, public testing::WithParamInterface<DialogRow> {
protected:
    // The dialog is looked at once it shows what it is for, and then closed.
    QStringList clippedInDialog()
    {
        const DialogRow& row = GetParam();
        QStringList clipped;
        const QWidget* seen = nullptr; // some dialogs are gone once closed
        bool looking = false;
        bool closed = false;
        QTimer poll;
        poll.callOnTimeout([&] {
            auto* dialog = qobject_cast<CBoxDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == seen || looking)
                return;
            looking = true;
            seen = dialog;
            if (!QTest::qWaitForWindowExposed(dialog) || !waitUntil([&] { return row.ready(*dialog); }))
                clipped << "the dialog never showed what it is for";
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            clipped << clippedControls(*dialog) << outOfReach(*dialog);
            dialog->reject();
            closed = true;
            looking = false;
        });
        poll.start(5);
        row.open(page());
        if (!waitUntil([&] { return closed; }))
            clipped << "no dialog opened";
        return clipped;
    }
};

TEST_P(DialogsFit, OnASmallScreenInReachAndWhole)
{
    const WorkArea small({0, 0, 800, 600});
    inEachLanguageAndSkin([this] {
        // Built in the language, as the program builds it.
        frame = std::make_unique<CDeviceConfigWidget>(pages());
        frame->resize(800, 600);
        frame->show();
        select(recorder, GetParam().channel);
        frame->onFunctionSelected(GetParam().menu);
        ASSERT_TRUE(waitUntil([this] { return !showsMenu() && page().isLoaded(); }));
        const QStringList clipped = clippedInDialog();
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n").toStdString();
    });
}

INSTANTIATE_TEST_SUITE_P(
    Table, DialogsFit, testing::ValuesIn(kDialogs), [](const testing::TestParamInfo<DialogRow>& info) {
        return QString(info.param.name).replace(QRegularExpression("[^A-Za-z0-9]+"), "_").toStdString();
    });

} // namespace
