#pragma once

#include "CConfigPageBase.h"
#include "CDeviceConfigWidget.h"
#include "ConfigPages.h"
#include "InstallationTest.h"

#include <records/config/Commands.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <ostream>
#include <vector>

class QTabWidget;

// The device configuration page over a simulated recorder (four analog channels, then four digital ones of which the
// last has no camera) and a simulated camera.
class ConfigPageTest : public InstallationTest {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual ConfigPageRegistry pages() const { return allConfigPages(); }
    // Devices beyond the recorder and the camera, as sections of the site file.
    virtual QByteArray moreDevices() const { return {}; }

    // Adds lines to the recorder's section of the site file; the change takes a moment.
    void changeRecorder(const QByteArray& lines);
    // The same for the camera's section.
    void changeCamera(const QByteArray& lines);
    // Takes the recorder's section out of the site file, which changeRecorder() puts back.
    void removeRecorder();
    // From now on the device refuses every save, as timed out, or takes them again; its other lines of the site file
    // go, but for `lines`. For one of moreDevices(), the last of them.
    void refuseSaves(long device, bool refuse, const QByteArray& lines = {});
    void restartClient();
    // The ways in which the save of an edit on the recorder's page under `button` is lost as the operator clicks the
    // camera in the tree and answers Yes: the recorder refuses it, and OK too; or it goes away while the save is on its
    // way, and comes back. Each ends on the menu, the recorder taking saves; `refusedFor` is what the notice of the
    // refused save names.
    struct LostSave {
        const char* road;
        std::function<void()> lose;
    };
    std::vector<LostSave> waysToLoseASave(const QString& button, const QString& refusedFor);

    // These two wait for the answer.
    void select(long device, int channel);
    void open(const QString& button);
    void click(long device, int channel); // in the tree
    // Clicks Apply and returns the notice that follows.
    QString apply();
    // Clicks Apply; the notice that follows, and the record that the shown page sent (empty when it sent none).
    struct Applied {
        QString notice;
        QByteArray sent;
        int command = -1;
    };
    Applied applyCatchingTheSave();
    QString nextNotice();

    // The menu or the open page.
    CConfigPageBase& page() const;
    // Whose settings the open sheet's title names.
    QString subjectShown() const;
    bool showsMenu() const { return page().objectName() == "DeviceConfigPanel"; }
    QComboBox* list(const QString& name) const { return child<QComboBox>(page(), name); }
    QLineEdit* edit(const QString& name) const { return child<QLineEdit>(page(), name); }
    QCheckBox* box(const QString& name) const { return child<QCheckBox>(page(), name); }
    QStringList items(const QString& listName) const;
    void choose(const QString& listName, const QString& text) const;
    void type(const QString& editName, const QString& text) const;

    template <class Record>
    static std::unique_ptr<Record> read(long device, int channel, DeviceConfigCommand command)
    {
        auto record = std::make_unique<Record>();
        EXPECT_EQ(logic().getDeviceConfig_By_Sync(device, channel, command, reinterpret_cast<char*>(record.get()),
                                                  sizeof(Record), -1),
                  1);
        return record;
    }

    // Changes the device behind the page's back.
    template <class Record, class Change>
    static void change(long device, int channel, DeviceConfigCommand command, Change change)
    {
        const auto record = read<Record>(device, channel, command);
        change(*record);
        EXPECT_EQ(logic().saveDeviceConfig_By_Sync(device, channel, command, reinterpret_cast<char*>(record.get()),
                                                   sizeof(Record)),
                  1);
    }

    std::unique_ptr<CDeviceConfigWidget> frame;
    long recorder = 0;
    long camera = 0;

private:
    void showFrame();
};

// The network service pages that no button reaches, on one sheet of tabs under the Network button.
ConfigPageRegistry serviceSheet();

// A row of a page table: a button's own page or one of its tabs. Of the test-only sheet when `ofServiceSheet`.
struct PageRow {
    ConfigPageRegistry::Entry entry;
    bool ofServiceSheet = false;
};
// Every row of the program's page table, then, when asked, every tab of the test-only sheet.
std::vector<PageRow> pageRows(bool withServiceSheet);
// "Button / Tab", as a test case is named after it.
QString nameOf(const PageRow& row);
const ConfigMenu::Row& buttonOf(const PageRow& row);
void PrintTo(const PageRow& row, std::ostream* out);
// For INSTANTIATE_TEST_SUITE_P: the row's name in letters and digits.
std::string testNameOf(const testing::TestParamInfo<PageRow>& info);

// A test case for one row of the page table, tried on each device kind of the simulated site that offers it:
//
//     TEST_P(MyRowTest, Holds) { for (const Selection& at : selections()) { select(at.id, at.channel); if (openRow()) …
//     } } INSTANTIATE_TEST_SUITE_P(PageTable, MyRowTest, testing::ValuesIn(pageRows(true)), testNameOf);
class PageRowTest : public ConfigPageTest, public testing::WithParamInterface<PageRow> {
protected:
    ConfigPageRegistry pages() const override;
    // An NVR with two digital channels besides the camera and the hybrid recorder.
    QByteArray moreDevices() const override;
    void SetUp() override;

    struct Selection {
        const char* device; // for a trace
        long id;
        int channel;
    };
    // The camera; the recorder, an analog and a digital channel of it; the NVR and its channel.
    std::vector<Selection> selections() const;
    // Opens the row's page for the present selection and waits for its record; false when the selection is not
    // offered it.
    bool openRow();
    // Shows a tab of the open sheet other than the row's; false when it has none.
    bool showAnotherTab();
    // Shows the row's tab again and waits for its page.
    void showRowTab();
    // The tab widget of the open sheet, or null.
    QTabWidget* shownTabs() const;
    const PageRow& row() const { return GetParam(); }
    long nvr = 0;
};

template <class Record>
QByteArray bytesOf(const Record& record)
{
    return {reinterpret_cast<const char*>(&record), sizeof record};
}
