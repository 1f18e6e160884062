#include "CLogInfoClient.h"
#include "CLogInfoDevice.h"
#include "CLogInfoWidget.h"
#include "ClientLog.h"
#include "DeviceLogTexts.h"
#include "Interaction.h"
#include "LoggedIn.h"

using testing::ElementsAre;

namespace {

using LogPageTest = LoggedIn;

int rowCount(const QWidget& tab)
{
    return child<QTableView>(tab)->model()->rowCount();
}

// From the user's name on.
QStringList cells(const QWidget& tab, int row)
{
    const QAbstractItemModel* model = child<QTableView>(tab)->model();
    QStringList texts;
    for (int column = 2; column < model->columnCount(); ++column)
        texts << model->index(row, column).data().toString();
    return texts;
}

// "<" and ">" for the page buttons that are enabled.
QString paging(const QWidget& tab)
{
    return QString(findButton(tab, "Previous Page")->isEnabled() ? "<" : "")
           + (findButton(tab, "Next Page")->isEnabled() ? ">" : "");
}

// So that the test holds around midnight too.
void showWideSpan(QWidget& tab)
{
    child<QDateTimeEdit>(tab, "beginTime")->setDateTime(QDateTime::currentDateTime().addDays(-1));
    child<QDateTimeEdit>(tab, "endTime")->setDateTime(QDateTime::currentDateTime().addDays(1));
    tab.show();
}

TEST_F(LogPageTest, TheClientLogOffersANextPageOnlyWhenThereIsOne)
{
    const long device = addRecorder();
    for (int i = 0; i < 2 * kLogPageSize; ++i)
        ClientLog::write(ClientLog::operation(LogOperation::StartPreview, i == 1 ? 999 : device, 2, "Note"));
    CSqlLogManager::Instance()->stop();

    CLogInfoClient tab;
    showWideSpan(tab);
    Toasts toasts;
    child<QComboBox>(tab, "comboBoxSubType")->setCurrentText("Start Preview");
    clickButton(tab, "Search");
    EXPECT_THAT(cells(tab, 0), ElementsAre("admin", "Start Preview", "Gate", "3", "Note"));
    EXPECT_EQ(cells(tab, 1)[2], "Device Not Exist");
    EXPECT_EQ(paging(tab), ">");
    clickButton(tab, "Next Page");
    EXPECT_EQ(rowCount(tab), kLogPageSize);
    EXPECT_EQ(paging(tab), "<");

    child<QComboBox>(tab, "comboBoxSubType")->setCurrentText("Logout");
    clickButton(tab, "Search");
    EXPECT_EQ(paging(tab), "");
    child<QDateTimeEdit>(tab, "endTime")->setDate(QDate(2001, 1, 1));
    clickButton(tab, "Search");
    EXPECT_THAT(toasts.take(), ElementsAre("No logs", "Begin time more than end time"));
}

TEST_F(LogPageTest, AConnectedDeviceIsOfferedAndAnswersWithItsLog)
{
    addRecorder("Unreachable", kDefaultGroupId, "127.0.0.99");
    connectRecorder();
    CLogInfoWidget page;
    page.show();
    child<QTabWidget>(page)->setCurrentIndex(1);
    QWidget& tab = *child<CLogInfoDevice>(page);
    showWideSpan(tab);
    EXPECT_EQ(child<QComboBox>(tab, "comboBoxDevice")->count(), 1);

    child<QComboBox>(tab, "comboBoxType")->setCurrentText("UserManager");
    clickButton(tab, "Search");
    ASSERT_TRUE(waitUntil([&] { return rowCount(tab) > 0; }));
    EXPECT_EQ(cells(tab, 0)[1], "UserManager");
}

TEST_F(LogPageTest, DevicePagesTurnOnlyUnderTheFilterThatWasSearched)
{
    CLogInfoDevice tab;
    tab.show();
    Toasts toasts;
    clickButton(tab, "Search");
    EXPECT_THAT(toasts.take(), ElementsAre("There is no device!"));

    tab.setDevices({{5, "Gate"}, {6, "Yard"}});
    auto* device = child<QComboBox>(tab, "comboBoxDevice");
    device->setCurrentText("Yard");
    clickButton(tab, "Search");
    const Halden_LogInfo record;
    deliver(CLIENT_MSG_DEVICE, DEV_LOG_RECORD, 6, 0, 1, &record);
    deliver(CLIENT_MSG_DEVICE, DEV_LOG_PAGE_STATE, 6, 0, 1);
    EXPECT_EQ(paging(tab), ">");

    auto* type = child<QComboBox>(tab, "comboBoxType");
    type->setCurrentIndex(3);
    EXPECT_EQ(paging(tab), "");
    type->setCurrentIndex(0);
    tab.setDevices({{6, "Yard"}, {7, "Roof"}});
    EXPECT_EQ(paging(tab), ">");
    EXPECT_EQ(rowCount(tab), 1);

    tab.setDevices({{7, "Roof"}});
    EXPECT_EQ(paging(tab), "");
    EXPECT_EQ(rowCount(tab), 0);
}

TEST(DeviceLogTexts, Remarks)
{
    const struct {
        int type;
        int subType;
        const char* item;
        const char* remark;
    } cases[] = {
        {1, 1, "TimeChanged", "[Time Changed]Check Time"},
        {1, 2, "TimeChanged", "[Modify Time]TimeChanged"},
        {1, 6, "x", ""},
        {2, 0, "GUISet", "[Save Config]GUI"},
        {2, 0, "Foo", "[Save Config]Foo"},
        {2, 1, "GUISet", ""},
        {3, 9, "disk1", ""},
        {4, 15, "3", "[Event Stop]Motion Detect3 Channel"},
        {4, 42, "x", "[]Video Splitx"},
        {4, -1, "x", ""},
        {5, 2, "x", "[Record]Close Record"},
        {6, 1, "x", "Logout"},
        {7, 1, "x", "[File Search]x"},
        {8, 0, "x", ""},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(DeviceLogTexts::remark(entry.type, entry.subType, entry.item), entry.remark)
            << entry.type << '/' << entry.subType;
    EXPECT_EQ(DeviceLogTexts::type(0), "");
    EXPECT_EQ(DeviceLogTexts::type(7), "FileAccess");
}

TEST_F(LogPageTest, TheSpansTimesAreTakenAsTyped)
{
    constexpr int kDay = 9; // in "2026-03-14 10:20:30"
    constexpr int kHour = 12;
    constexpr int kMinute = 15;
    constexpr int kSecond = 18;
    const QDate shownDay(2026, 3, 14);
    struct Case {
        const char* edit;
        int clickedAt; // -1 types over the whole text
        const char* typed;
        QDateTime taken;
    };

    CLogInfoClient tab;
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    for (const Case& one : {
             Case{"beginTime", -1, "2025-11-02 07:08:09", {QDate(2025, 11, 2), QTime(7, 8, 9)}},
             Case{"endTime", -1, "2026-03-15 00:00:00", {QDate(2026, 3, 15), QTime(0, 0)}},
             Case{"beginTime", kMinute, "45", {shownDay, QTime(10, 45, 30)}},
             Case{"endTime", kHour, "08", {shownDay, QTime(8, 20, 30)}},
             Case{"beginTime", kSecond + 1, "5", {shownDay, QTime(10, 20, 5)}},
             Case{"endTime", kDay, "02 23:59:59", {QDate(2026, 3, 2), QTime(23, 59, 59)}},
             Case{"beginTime", kDay - 4, "12", {QDate(2026, 12, 14), QTime(10, 20, 30)}},
             // after Backspace or Delete, among the digits kept
             Case{"endTime", -1, "2026-03-14 23:59:59{End}{Backspace}8", {shownDay, QTime(23, 59, 58)}},
             Case{"endTime", kMinute - 1, "{Delete}4", {shownDay, QTime(10, 40, 30)}},
             Case{"endTime", kHour + 1, "{Backspace}2", {shownDay, QTime(12, 20, 30)}},
             Case{"endTime", -1, "2026-03-14 23:55:30{click}45", {shownDay, QTime(23, 55, 45)}},
         }) {
        auto* edit = child<QDateTimeEdit>(tab, one.edit);
        edit->setDateTime({shownDay, QTime(10, 20, 30)});
        EXPECT_EQ(typeInto(*edit, one.clickedAt, one.typed).toString(Qt::ISODate), one.taken.toString(Qt::ISODate))
            << one.edit << " at " << one.clickedAt << ": " << one.typed;
    }
}

} // namespace
