// What the operator meets outside the device configuration, built as the program builds it, in English and in Chinese
// and in both skins: the pages in the main window at the sizes it is used in, each tab and mode of them in turn, the
// panels that the pages keep and the dialogs, on a screen that leaves windows 800 x 600, show every text whole; a
// dialog also lies on that screen with its buttons in sight. A screen is a row of the table.

#include "CAboutDialog.h"
#include "CAddGroupDlg.h"
#include "CAddViewProjectDlg.h"
#include "CDeviceEditDlg.h"
#include "CDownloadByTimeDialog.h"
#include "CDownloadByTimeFinishedDialog.h"
#include "CEditMapSources.h"
#include "CLoginDlg.h"
#include "CMessageBox.h"
#include "CModifyDeviceIP.h"
#include "CPointTourDialog.h"
#include "CShowDimenCode.h"
#include "CTalvoMainWidget.h"
#include "CTourProjectConfig.h"
#include "CUserAuthorityWidget.h"
#include "Clipping.h"
#include "Interaction.h"
#include "Languages.h"
#include "LoggedInRun.h"
#include "LoggedInWithTrees.h"
#include "WorkArea.h"

#include <QRegularExpression>
#include <QTabWidget>

#include <set>
#include <variant>

namespace {

// A page of the main window, with the combo boxes that switch it between modes.
struct Page {
    FunctionWidget id;
    std::vector<const char*> modeBoxes = {};
};

// A window that a page keeps and shows when asked, named by its object name.
struct Panel {
    FunctionWidget page;
    const char* name;
};

// A dialog opened as the program opens it, over the main window. It is modal.
using Dialog = std::function<void(QWidget& mainWindow)>;

struct Screen {
    const char* name;
    std::variant<Page, Panel, Dialog> opened;
};

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

template <class Box>
Dialog run()
{
    return [](QWidget& window) { Box(&window).exec(); };
}

QString translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}

const Screen kScreens[] = {
    {"Home", Page{FW_HOME}},
    {"Live view", Page{FW_MONITOR1}},
    {"PTZ panel", Panel{FW_MONITOR1, "PtzCtrlPanel"}},
    {"Colour panel", Panel{FW_MONITOR1, "ColorControlWidget"}},
    {"Playback", Page{FW_PLAYBACK, {"comboBoxMode"}}},
    {"Device manager", Page{FW_DEVICE_MANAGER}},
    {"Batch upgrade", Page{FW_BATCH_UPGRADE}},
    {"Record settings", Page{FW_RECORD_SETTINGS}},
    {"Log search", Page{FW_LOG}},
    {"Tours", Page{FW_TOUR_CONFIG}},
    {"Client settings", Page{FW_SYSTEM_CONFIG}},
    {"Alarm list", Page{FW_ALARM_INFO}},
    {"Alarm configuration", Page{FW_ALARM_CONFIG}},
    {"User manager", Page{FW_USER_MANAGER}},
    {"Map", Page{FW_EMAP}},
    {"Login", [](QWidget&) { CLoginDlg().exec(); }},
    {"New device", run<CDeviceEditDlg>()},
    {"Stored device",
     [](QWidget& window) {
         CDeviceEditDlg dialog(&window);
         dialog.setDeviceID(int(CGlobalLogic::Instance()->devicesOfGroup(kDefaultGroupId).value(0).deviceId));
         dialog.exec();
     }},
    {"Group", run<CAddGroupDlg>()},
    {"Device address", run<CModifyDeviceIP>()},
    {"Device QR code", run<CShowDimenCode>()},
    {"View", run<CAddViewProjectDlg>()},
    {"Tour project", run<CTourProjectConfig>()},
    {"Cruise", run<CPointTourDialog>()},
    {"Download by time",
     [](QWidget& window) {
         tagHalden_RecordInfo record{};
         record.startTime = QDateTime::currentSecsSinceEpoch() - 3600;
         record.endTime = record.startTime + 1800;
         CDownloadByTimeDialog(record, &window).exec();
     }},
    {"Download finished", run<CDownloadByTimeFinishedDialog>()},
    {"User rights", run<CUserAuthorityWidget>()},
    {"Map sources", run<CEditMapSources>()},
    {"About", run<CAboutDialog>()},
    {"Question",
     [](QWidget& window) {
         CMessageBox::confirm(&window,
                              translated("CSysBaseConfig", "Do you want to restart this application immediately?"));
     }},
    {"Warning",
     [](QWidget& window) {
         CMessageBox::warning(&window, translated("CMessageBox", "Prompt"), translated("CLoginDlg", "Login failed"));
     }},
};

// The tabs of every tab widget shown in turn, nested ones as well.
void lookAtEachTab(QWidget& window, const QString& where, std::set<QTabWidget*>& seen, QStringList& clipped)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const QString& line : clippedControls(window))
        clipped << where + line;
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(&window) || !seen.insert(tabs).second)
            continue;
        const int first = tabs->currentIndex();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tab == first || !tabs->isTabEnabled(tab))
                continue;
            tabs->setCurrentIndex(tab);
            lookAtEachTab(window, where + tabs->tabText(tab) + ": ", seen, clipped);
        }
        tabs->setCurrentIndex(first);
    }
}

// Also in each mode of the window, one mode box at a time.
QStringList clippedInEachTabAndMode(QWidget& window, const std::vector<const char*>& modeBoxes = {})
{
    std::set<QTabWidget*> seen;
    QStringList clipped;
    lookAtEachTab(window, {}, seen, clipped);
    for (const char* name : modeBoxes) {
        auto* modes = child<QComboBox>(window, name);
        const int first = modes->currentIndex();
        for (int mode = 0; mode < modes->count(); ++mode) {
            if (mode == first)
                continue;
            modes->setCurrentIndex(mode);
            QCoreApplication::processEvents();
            seen.clear();
            lookAtEachTab(window, modes->itemText(mode) + ": ", seen, clipped);
        }
        modes->setCurrentIndex(first);
    }
    clipped.removeDuplicates();
    return clipped;
}

class Screens : public LoggedInWithTrees, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override
    {
        LoggedInWithTrees::SetUp();
        addRecorder();
    }

    static void open(CTalvoMainWidget& window, FunctionWidget page, QSize size)
    {
        window.showNormal();
        window.resize(size);
        ASSERT_TRUE(page == FW_HOME || window.onSelectedFuction(page));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        ASSERT_EQ(window.size(), size);
    }

    static void expectWhole(CTalvoMainWidget& window, const Page& page)
    {
        for (const QSize size : {QSize(1080, 720), QSize(1920, 1080)}) {
            SCOPED_TRACE(testing::Message() << "at " << size.width() << " x " << size.height());
            open(window, page.id, size);
            const QStringList clipped = clippedInEachTabAndMode(window, page.modeBoxes);
            EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n").toStdString();
        }
    }

    static void expectWhole(CTalvoMainWidget& window, const Panel& panel)
    {
        open(window, panel.page, {1080, 720});
        auto* shown = child(window, panel.name);
        shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
        const QStringList clipped = clippedInEachTabAndMode(*shown);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n").toStdString();
        shown->hide();
    }

    // The dialog is looked at once it is on the screen, and then closed.
    static void expectWhole(CTalvoMainWidget& window, const Dialog& open)
    {
        const WorkArea small({0, 0, 800, 600});
        QStringList clipped;
        int dialogs = 0;
        bool looking = false;
        QTimer poll;
        poll.callOnTimeout([&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || looking)
                return;
            looking = true;
            ++dialogs;
            if (QTest::qWaitForWindowExposed(dialog))
                clipped = clippedInEachTabAndMode(*dialog) + outOfReach(*dialog);
            else
                clipped << "the dialog never showed";
            dialog->reject();
            looking = false;
        });
        poll.start(5);
        open(window);
        EXPECT_EQ(dialogs, 1);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join("\n").toStdString();
    }
};

TEST_P(Screens, ShowEveryTextWhole)
{
    inEachLanguageAndSkin([this] {
        const LoggedInRun run;
        std::visit([&](const auto& screen) { expectWhole(run.mainWindow(), screen); }, GetParam().opened);
    });
}

INSTANTIATE_TEST_SUITE_P(Table, Screens, testing::ValuesIn(kScreens), [](const testing::TestParamInfo<Screen>& info) {
    return QString(info.param.name).replace(QRegularExpression("[^A-Za-z0-9]+"), "_").toStdString();
});

} // namespace
