#include "CDeviceManagerWidget.h"
#include "CModifyIPWidget.h"
#include "CMyIpAddrEdit.h"
#include "CSearchDeviceThread.h"
#include "Clipping.h"
#include "InstallationTest.h"

#include <QScrollBar>

#include <numeric>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DeviceManagerTest : public InstallationTest {
protected:
    void open(const QByteArray& site)
    {
        start(site);
        searchThread = std::make_unique<CSearchDeviceThread>();
        page = std::make_unique<CDeviceManagerWidget>(*searchThread);
        found = page->findChild<QTableView*>("SearchedDeviceTable");
        added = page->findChild<QTableView*>("AddedDeviceTable");
        page->resize(1000, 700);
        page->show();
    }

    void close()
    {
        page.reset();
        searchThread.reset();
    }

    void TearDown() override
    {
        close();
        InstallationTest::TearDown();
    }

    // A short search, as the page's own takes six seconds.
    void search() const
    {
        searchThread->startSearch(200, SEARCH_DEVICE_LAN);
        searchThread->wait();
        QCoreApplication::sendPostedEvents();
    }

    static void selectAll(const QTableView* table) { table->findChild<QCheckBox*>()->click(); }

    template <typename Editor>
    Editor* edit(QTableView* table, int row, int column) const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QModelIndex index = table->model()->index(row, column);
        doubleClickRow(table, index);
        return qobject_cast<Editor*>(table->indexWidget(index));
    }

    void removeAndAnswer(const QString& answer) const
    {
        const Answering answering(answer);
        clickButton(*page, "Remove");
    }

    std::unique_ptr<CSearchDeviceThread> searchThread;
    std::unique_ptr<CDeviceManagerWidget> page;
    QTableView* found = nullptr;
    QTableView* added = nullptr;
};

} // namespace

TEST_F(DeviceManagerTest, FoundDevicesAreAddedToTheirGroupsAndSurviveARestart)
{
    open("[Known]\naddress=127.0.0.10\nname=127.0.0.21\nstored=true\n[New]\naddress=127.0.0.20\ncount=3\n");
    logic().addGroup("Yard");
    search();
    ASSERT_THAT(column(MT_LAN_SEARCH, SearchColumn::Name), ElementsAre("127.0.0.20", "127.0.0.21", "127.0.0.22"));

    clickButton(*page, "Add");
    EXPECT_THAT(takeNotices(), ElementsAre("Please select one item in the left!"));

    auto* groups = edit<QComboBox>(found, 2, found->model()->columnCount() - 1);
    ASSERT_TRUE(groups);
    QTest::keyClick(groups, Qt::Key_Down);
    QCoreApplication::sendPostedEvents();
    EXPECT_THAT(column(MT_LAN_SEARCH, found->model()->columnCount() - 1),
                ElementsAre("Default Group", "Default Group", "Yard"));
    selectAll(found);
    clickButton(*page, "Add");
    EXPECT_THAT(takeNotices(), ElementsAre("Device Name Is Exist"));
    EXPECT_THAT(column(MT_LAN_SEARCH, SearchColumn::Name), ElementsAre("127.0.0.21"));
    EXPECT_EQ(added->findChildren<QToolButton*>("EditDeviceButton").size(), 3);

    close();
    restart();
    EXPECT_THAT(column(MT_ADDED_DEVICES, AddedColumn::Group), ElementsAre("Default Group", "Default Group", "Yard"));
    EXPECT_THAT(column(MT_ADDED_DEVICES, AddedColumn::Status), testing::Each(QString("Connected")));
}

TEST_F(DeviceManagerTest, TheAddressOfAFoundDeviceIsChangedWithItsPassword)
{
    open("[New]\naddress=127.0.0.20\npassword=secret\n");
    search();
    auto* editor = edit<CModifyIPWidget>(found, 0, SearchColumn::Address);
    ASSERT_TRUE(editor);
    editor->findChild<CMyIpAddrEdit*>("lineEditIP")->setText("127.0.0.77");
    clickButton(*editor, "OK");
    EXPECT_THAT(column(MT_LAN_SEARCH, SearchColumn::Address), ElementsAre("127.0.0.20:34567"));

    auto* password = editor->findChild<QLineEdit*>("lineEditPassword");
    QTest::keyClicks(password, "secret");
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_THAT(takeNotices(), ElementsAre("Invalid Password", "Success!"));
    EXPECT_THAT(column(MT_LAN_SEARCH, SearchColumn::Address), ElementsAre("127.0.0.77:34567"));
    search();
    EXPECT_THAT(column(MT_LAN_SEARCH, SearchColumn::Name), ElementsAre("127.0.0.77"));
}

TEST_F(DeviceManagerTest, OnlyAGoodAndConfirmedNameRenamesADevice)
{
    open("[Dome]\naddress=127.0.0.20\nstored=true\n[Mast]\naddress=127.0.0.21\nstored=true\n");
    added->sortByColumn(AddedColumn::Name, Qt::DescendingOrder);
    const long id = idOf("Dome");
    const struct {
        QString typed;
        Qt::Key key;
        QString name, notice;
    } cases[] = {
        {"Gate", Qt::Key_Escape, "Dome", ""},
        {"a/b", Qt::Key_Return, "Dome", "Device name can't contains ?\\/*\"<>|'"},
        {"Mast", Qt::Key_Return, "Dome", "Device Name Is Exist"},
        {"", Qt::Key_Return, "Dome", "Invalid Param"},
        {"Gate", Qt::Key_Return, "Gate", ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.typed.toStdString());
        auto* editor = edit<QLineEdit>(added, 1, AddedColumn::Name);
        ASSERT_TRUE(editor);
        editor->setText(expected.typed);
        QTest::keyClick(editor, expected.key);
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(takeNotices().join('|'), expected.notice);
        EXPECT_EQ(stored(id).deviceName, expected.name);
        EXPECT_EQ(cell(MT_ADDED_DEVICES, id, AddedColumn::Name), expected.name);
    }
    EXPECT_TRUE(waitUntil([id] { return models().findDeviceItem(MT_SOURCE_TREE, id)->text() == "Gate"; }));
}

TEST_F(DeviceManagerTest, CheckedDevicesAreRemovedAfterAQuestion)
{
    open("[Dome]\naddress=127.0.0.20\nstored=true\ncount=4\n");
    clickButton(*page, "Remove");
    EXPECT_THAT(takeNotices(), ElementsAre("Please select one item in the right!"));

    selectAll(added);
    models().findDeviceItem(MT_ADDED_DEVICES, idOf("Dome 3"))->setCheckState(Qt::Unchecked);
    removeAndAnswer("No");
    EXPECT_EQ(added->model()->rowCount(), 4);
    removeAndAnswer("Yes");
    EXPECT_THAT(takeNotices(), IsEmpty());
    EXPECT_THAT(childTexts(models().findGroupItem(MT_DEVICE_TREE, kDefaultGroupId)), ElementsAre("Dome 3"));
    EXPECT_EQ(logic().devicesOfGroup(kDefaultGroupId).size(), 1);
}

TEST_F(DeviceManagerTest, ANarrowPageScrollsItsTablesSidewaysRatherThanCutAValue)
{
    constexpr char kSerial[] = "3534354d6656634b3031";
    open(QByteArray("[Gate]\naddress=127.0.0.20\nserial=") + kSerial + "\n");
    page->resize(700, 500);
    QCoreApplication::processEvents();
    search();
    logic().addDevice(kDefaultGroupId, LoginType::CloudSerial, {}, 0, kSerial, "admin", {}, "Far", 0);
    QCoreApplication::processEvents();
    ASSERT_THAT(column(MT_LAN_SEARCH, SearchColumn::CloudId), ElementsAre(kSerial));
    ASSERT_THAT(column(MT_ADDED_DEVICES, AddedColumn::CloudId), ElementsAre(kSerial));
    EXPECT_THAT(clippedControls(*page), IsEmpty());
    EXPECT_GT(added->horizontalScrollBar()->maximum(), 0);

    // Where there is room, the columns after the check boxes share it as before; the last one stretches.
    page->resize(1600, 900);
    QCoreApplication::processEvents();
    EXPECT_THAT(clippedControls(*page), IsEmpty());
    const struct {
        const QTableView* table;
        QVector<int> shares;
    } tables[] = {{found, QVector<int>(found->model()->columnCount() - 1, 1)}, {added, {4, 4, 4, 3, 4, 2}}};
    for (const auto& expected : tables) {
        SCOPED_TRACE(expected.table->objectName().toStdString());
        const int room = expected.table->viewport()->width() - expected.table->columnWidth(0);
        const int total = std::accumulate(expected.shares.begin(), expected.shares.end(), 0);
        for (int column = 1; column < expected.shares.size(); ++column)
            EXPECT_EQ(expected.table->columnWidth(column), room * expected.shares[column - 1] / total) << column;
        EXPECT_EQ(expected.table->horizontalScrollBar()->maximum(), 0);
    }
}
