#include "CAddViewProjectDlg.h"
#include "CDeviceTreeView.h"
#include "CDeviceTreeWidget.h"
#include "CMyFilterTreeView.h"
#include "CMyListView.h"
#include "InstallationTest.h"

#include <QSignalSpy>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TreeTest : public InstallationTest {
protected:
    void SetUp() override
    {
        start("[Office]\nkind=hybrid\naddress=127.0.0.20\nstored=true\nanalog=2\ndigital=1\nnames=Gate,Yard,Roof\n"
              "offline_channels=3\n"
              "[Dome]\naddress=127.0.0.21\nstored=true\n"
              "[Dark]\naddress=127.0.0.22\nstored=true\nonline=false\n");
        ASSERT_TRUE(waitUntil([] {
            return models().GetChannelNameByIDAndChannelNo(idOf("Office"), 0) == "Gate"
                   && models().getDecoderStatusByIDAndChannelNo(idOf("Office"), 2) == 0;
        }));
    }

    void TearDown() override
    {
        panel.reset();
        InstallationTest::TearDown();
    }

    // Shows a panel, and notes its requests as texts such as "play Office 1 0 0".
    void open(DeviceTreeType type)
    {
        panel = std::make_unique<CDeviceTreeWidget>(nullptr, type);
        view = panel->findChild<CDeviceTreeView*>();
        panel->resize(300, 400);
        panel->show();
        note(&CDeviceTreeWidget::realPlay, "play");
        note(&CDeviceTreeWidget::stopRealPlay, "stop");
        note(&CDeviceTreeWidget::playDevice, "playAll");
        note(&CDeviceTreeWidget::addDeviceToCronvid, "record");
        note(&CDeviceTreeWidget::dragStart, "drag");
    }

    template <typename... Arguments>
    void note(void (CDeviceTreeWidget::*signal)(long, Arguments...), const QString& name)
    {
        QObject::connect(panel.get(), signal, [this, name](long id, Arguments... arguments) {
            const QString device = id > 0 ? cell(MT_ADDED_DEVICES, id, AddedColumn::Name) : "none";
            requests << QStringList{name, device, QVariant(arguments).toString()...}.join(' ');
        });
    }

    QString takeRequests() { return std::exchange(requests, {}).join("; "); }

    QModelIndex row(const QString& text) const
    {
        return view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchRecursive).value(0);
    }

    void toggle(const QString& text) const
    {
        const QRect area = view->visualRect(row(text));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, {area.left() + 20, area.center().y()});
    }

    static QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    static void choose(const QString& entry)
    {
        QMenu* menu = openMenu();
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions()) {
            if (action->text() == entry)
                return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        FAIL() << entry.toStdString();
    }

    std::unique_ptr<CDeviceTreeWidget> panel;
    CDeviceTreeView* view = nullptr;
    QStringList requests;
};

} // namespace

TEST_F(TreeTest, DoubleClicksDependOnFlavourAndState)
{
    models().onRealPlayStarted(idOf("Office"), 1, PLAY_STREAM_MAIN);
    const struct {
        DeviceTreeType type;
        QString row, request;
    } cases[] = {
        {DTT_LIVE, "Gate", "play Office 0 0 0"},
        {DTT_LIVE, "Yard", "stop Office 1"},
        {DTT_LIVE, "Roof", ""},
        {DTT_LIVE, "Dome", "play Dome 0 0 0"},
        {DTT_LIVE, "Dark", ""},
        {DTT_LIVE, "Office", ""},
        {DTT_TOUR, "Yard", "play Office 1 0 0"},
        {DTT_TOUR, "Dark", "play Dark 0 0 0"},
        {DTT_CRONVID, "Yard", "record Office 1 Yard"},
        {DTT_DEVICE_CONFIG, "Gate", ""},
        {DTT_PLAYBACK_DEVICE, "Gate", ""},
    };
    for (const auto& expected : cases) {
        open(expected.type);
        doubleClickRow(view, row(expected.row));
        EXPECT_EQ(takeRequests(), expected.request) << expected.type << ' ' << expected.row.toStdString();
    }
}

TEST_F(TreeTest, AChannelPlaysAsSoonAsItsDeviceHasConnected)
{
    models().onDeviceDisconnected(idOf("Office"));
    open(DTT_LIVE);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    view->setAnimated(false);
    view->collapse(row("Office"));
    view->setAnimated(true);
    view->doItemsLayout();

    models().onDeviceConnected(idOf("Office"));
    doubleClickRow(view, row("Channel2"));
    EXPECT_EQ(takeRequests(), "play Office 1 0 0");
}

TEST_F(TreeTest, ClicksAndDragsNameOnlyWhatIsConnected)
{
    open(DTT_DEVICE_CONFIG);
    note(&CDeviceTreeWidget::channelClicked, "click");
    for (const char* text : {"Default Group", "Office", "Yard", "Dome", "Dark"})
        clickRow(view, row(text));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, {100, 380});
    panel->seleteDevice(idOf("Dome"));
    EXPECT_EQ(takeRequests(),
              "click none -1; click Office -1; click Office 1; click Dome 0; click none 0; click Dome 0");

    open(DTT_CRONVID);
    for (const char* text : {"Default Group", "Office", "Dark"}) {
        const QPoint from = view->visualRect(row(text)).center();
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
        for (const int distance : {1, QApplication::startDragDistance()}) {
            QMouseEvent move(QEvent::MouseMove, from + QPoint(distance, 0), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(view->viewport(), &move);
        }
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, from);
    }
    EXPECT_EQ(takeRequests(), "drag Office -1 9");
}

TEST_F(TreeTest, MenusOfferWhatTheRowCanDo)
{
    logic().addGroup("Annex");
    models().onRealPlayStarted(idOf("Office"), 1, PLAY_STREAM_SUB);
    const struct {
        DeviceTreeType type;
        QString row, entries;
    } cases[] = {
        {DTT_LIVE, "Default Group", "Sync all device System Time"},
        {DTT_LIVE, "Annex", "Remove|Sync all device System Time"},
        {DTT_LIVE, "Yard", "Main Stream|*Extra Stream|Close"},
        {DTT_LIVE, "Dome", "Main Stream|Extra Stream|Reboot Device|Sync The System Time|Config"},
        {DTT_LIVE, "Roof", ""},
        {DTT_LIVE, "Dark", ""},
        {DTT_TOUR, "Yard", "Main Stream|Extra Stream"},
        {DTT_TOUR, "Office", ""},
        {DTT_DEVICE_CONFIG, "Yard", ""},
    };
    for (const auto& expected : cases) {
        open(expected.type);
        clickRow(view, row(expected.row), Qt::RightButton);
        QStringList entries;
        if (QMenu* menu = openMenu()) {
            for (const QAction* action : menu->actions())
                entries << (action->isChecked() ? "*" : "") + action->text();
            menu->close();
        }
        EXPECT_EQ(entries.join('|'), expected.entries) << expected.type << ' ' << expected.row.toStdString();
    }
}

TEST_F(TreeTest, AMenuActsOnItsOwnRowWhileOthersComeAndGo)
{
    open(DTT_LIVE);
    clickRow(view, row("Office"), Qt::RightButton);
    choose("OpenAll By Sub Stream");
    EXPECT_EQ(takeRequests(), "playAll Office 1");

    clickRow(view, row("Gate"), Qt::RightButton);
    models().onDeviceDisconnected(idOf("Office"));
    choose("Main Stream");
    EXPECT_EQ(takeRequests(), "");

    clickRow(view, row("Dome"), Qt::RightButton);
    logic().removeDevice(idOf("Office"));
    choose("Extra Stream");
    EXPECT_EQ(takeRequests(), "play Dome 0 1 1");
}

TEST_F(TreeTest, CheckBoxesSpreadAndOnlyCheckedChannelsAreSelected)
{
    open(DTT_PLAYBACK_DEVICE);
    note(&CDeviceTreeWidget::channelSelected, "take");
    const auto selectionAfter = [this](const QStringList& toggled) {
        for (const QString& text : toggled)
            toggle(text);
        panel->onGetSelectedChannels();
        return takeRequests();
    };

    EXPECT_EQ(selectionAfter({}), "");
    EXPECT_THAT(takeNotices(), ElementsAre("Select Some Channels Please!"));
    EXPECT_EQ(selectionAfter({"Yard", "Dome"}), "take Office 1; take Dome 0");
    EXPECT_EQ(row("Office").data(Qt::CheckStateRole), Qt::PartiallyChecked);
    EXPECT_EQ(selectionAfter({"Gate", "Roof", "Dome"}), "take Office 0; take Office 1; take Office 2");
    EXPECT_EQ(row("Office").data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(selectionAfter({"Yard"}), "take Office 0; take Office 2");
    EXPECT_EQ(row("Office").data(Qt::CheckStateRole), Qt::PartiallyChecked);
    // As when the device's name or state changes.
    models().findDeviceItem(MT_DEVICE_CHECK_TREE, idOf("Office"))->setToolTip("Renamed");
    EXPECT_EQ(selectionAfter({}), "take Office 0; take Office 2");
    EXPECT_EQ(selectionAfter({"Default Group", "Office"}), "take Dome 0; take Dark 0");
}

TEST_F(TreeTest, SavedViewsAreNamedOpenedAndRemoved)
{
    ASSERT_GT(logic().startRealPlay(idOf("Dome"), 0, 0, StreamType::Sub), 0);
    CAddViewProjectDlg dialog;
    QObject::connect(&dialog, &CAddViewProjectDlg::viewSaved,
                     [](const QString& name) { logic().createViewProject(qUtf8Printable(name), 0, 4); });
    dialog.show();
    for (const QString& name : {QString(), QString(65, 'v'), QString("it's"), QString("Night")}) {
        dialog.findChild<QLineEdit*>()->setText(name);
        clickButton(dialog, "Save");
    }
    EXPECT_THAT(takeNotices(), ElementsAre("Input view name!", "View name Maximum character limit is 64",
                                           "View name can't contains American single quotes!"));
    ASSERT_THAT(column(MT_VIEW_PROJECTS, 0), ElementsAre("Night"));

    open(DTT_LIVE);
    clickButton(*panel, "View");
    auto* list = panel->findChild<CMyListView*>();
    const QModelIndex night = list->model()->index(0, 0);
    const QSignalSpy opened(panel.get(), &CDeviceTreeWidget::doubleClickedView);
    doubleClickRow(list, night);
    EXPECT_EQ(opened, QList<QVariantList>{{night.data(ROLE_VIEW_ID)}});

    clickRow(list, night, Qt::RightButton);
    choose("Remove");
    EXPECT_THAT(column(MT_VIEW_PROJECTS, 0), IsEmpty());
}

TEST(FilterTreeTest, DotsStandForThemselvesAndCaseDoesNotCount)
{
    QStandardItemModel model;
    for (const char* text : {"192.168.1.10", "192x168", "Camera 1"})
        model.appendRow(new QStandardItem(text));
    CMyFilterTreeView view;
    view.setModel(&model);

    for (const auto& [pattern, rows] : {std::pair{"192.168", 1}, {"cam", 1}, {"^192", 2}, {"", 3}}) {
        QMetaObject::invokeMethod(&view, "searchActived", Q_ARG(QString, pattern));
        EXPECT_EQ(view.model()->rowCount(), rows) << pattern;
    }
    view.setAllHide(true);
    EXPECT_EQ(view.model()->rowCount(), 0);
}
