/*
 * Drives the map page with synthetic mouse, drag and alarm input and reads the outcome from its
 * scene, the map tree and the toasts. The fixture adds three maps and drops cameras on them by
 * channel key. Tests often close and reopen the page: marker positions must then come back from
 * the stored document, and running alarms from MapAlarms, which the page only refers to and which
 * outlives it.
 */
#include "CDeviceTreeView.h"
#include "CEMapView.h"
#include "CEMapWidget.h"
#include "CMapLabelItem.h"
#include "CMapScene.h"
#include "CModelManager.h"
#include "CStyleManager.h"
#include "FixedText.h"
#include "Interaction.h"
#include "LoggedIn.h"
#include "MapAlarms.h"
#include "MyMimeData.h"

#include <QDrag>
#include <QStandardItemModel>
#include <QTabWidget>

using testing::ElementsAre;

namespace {

// Map 1 with its sub-map 2, and map 3; none has a camera yet.
struct MapPageTest : LoggedIn {
    void SetUp() override
    {
        LoggedIn::SetUp();
        // The page is built with a reference to this object, so it has to exist before openPage.
        alarms = std::make_unique<MapAlarms>();
        CStyleManager::loadStyles();
        tree = CModelManager::Instance()->getModel(MT_EMAP);
        logic->updateDeviceList();
        device = addRecorder();
        ASSERT_GT(device, 0);

        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::gray);
        const QString picture = Paths::inHome("plan.png");
        image.save(picture);
        openPage();
        // Ids are given out in the order of these calls, and both the parent "1" in the next line
        // and the map ids in the tests rely on it.
        page->onMapAdded({}, picture, "Site", {});
        page->onMapAdded("1", picture, "Cellar", {100, 100});
        page->onMapAdded({}, picture, "Annex", {});
    }

    void TearDown() override
    {
        // Reverse order of SetUp: the page goes before the alarms it refers to, and the models go
        // last.
        page.reset();
        alarms.reset();
        LoggedIn::TearDown();
        CModelManager::Uninstance();
    }

    void openPage()
    {
        // Without this the new page would be built while the old one still exists, since
        // make_unique runs before the assignment. The old view pointer dies here too and is
        // fetched anew below.
        page.reset();
        page = std::make_unique<CEMapWidget>(*alarms);
        page->resize(1000, 700);
        page->show();
        view = child<CEMapView>(*page);
    }

    QString key(int channel) const { return CameraKey{device, channel}.toString(); }

    // Imitates a drag from the device tree: the enter event offers the channel key, then the drop
    // delivers it. Both go to the viewport, in its coordinates, and sendEvent returns after
    // handling, so the data can live on the stack.
    void drop(int channel, const QPoint& place) const
    {
        const MyMimeData data(key(channel));
        QDragEnterEvent enter(view->mapFromScene(place), Qt::MoveAction, &data, Qt::LeftButton, {});
        QDropEvent drop(view->mapFromScene(place), Qt::MoveAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(view->viewport(), &enter);
        QApplication::sendEvent(view->viewport(), &drop);
    }

    // Drops are accepted in edit mode only, so it is switched on just for the drop. Returns the
    // marker the map then holds for the channel, or null if there is none. The map stays in front
    // afterwards.
    CMapLabelItem* place(const QString& map, int channel) const
    {
        view->setMapScene(map);
        view->setEditble(true);
        drop(channel, {400, 300});
        view->setEditble(false);
        return view->shownScene()->item(key(channel));
    }

    Halden_LogInfo alarmRecord(int channel, int kind, bool starts) const
    {
        Halden_LogInfo record;
        record.deviceId = device;
        record.channel = channel;
        record.subType = kind;
        record.status = starts ? 0 : 1;
        return record;
    }

    // Calls the page's slot directly and so needs an open page; a test without one emits the
    // logic's signal instead.
    void alarm(int channel, int kind, bool starts) const { page->onEmapAlarm(alarmRecord(channel, kind, starts)); }

    std::unique_ptr<MapAlarms> alarms;
    QStandardItemModel* tree = nullptr;
    long device = 0;
    std::unique_ptr<CEMapWidget> page;
    // Owned by the page and valid until the page is reset.
    CEMapView* view = nullptr;
};

TEST_F(MapPageTest, ACameraIsDroppedOnceMovedAndFollowsItsDevice)
{
    Toasts toasts;
    view->setMapScene("2");
    // Edit mode is still off, which yields the first toast. The placing that follows is silent,
    // and the third drop, of a channel already placed, yields the second.
    drop(2, {400, 300});
    place("2", 2);
    view->setEditble(true);
    drop(2, {10, 10});
    EXPECT_THAT(toasts.take(),
                ElementsAre("Not edit mode are not allowed to drag and drop the device", "Channel has been placed!"));

    // The marker was dropped at (400, 300) and is gripped 20 to the right and 10 above that.
    // Moving by (50, -20) must take it to (450, 280), so it keeps its distance to the cursor and
    // does not jump to it.
    const QPoint grip = view->mapFromScene(QPoint(420, 290));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, grip);
    QMouseEvent move(QEvent::MouseMove, grip + QPoint(50, -20), view->viewport()->mapToGlobal(grip + QPoint(50, -20)),
                     Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &move);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, grip + QPoint(50, -20));

    openPage();
    view->setMapScene("2");
    const CMapLabelItem* marker = view->shownScene()->item(key(2));
    const QStandardItem* cellar = tree->item(0)->child(0);
    ASSERT_TRUE(marker && cellar->child(0));
    EXPECT_EQ(marker->pos(), QPointF(450, 280));
    // Channels count from 0 in keys and from 1 in what is shown, so channel 2 reads Channel3.
    EXPECT_EQ(marker->text(), "Gate:Channel3");

    Halden_DeviceInfo record;
    logic->getDeviceInfo(device, &record);
    FixedText::write(record.deviceName, "Door");
    logic->editDevice(device, &record);
    EXPECT_TRUE(waitUntil([&] { return marker->text() == "Door:Channel3" && cellar->child(0)->text() == "Door:3"; }));

    // The marker pointer must not be used after this, so the check looks the channel up again by
    // key.
    logic->removeDevice(device);
    EXPECT_FALSE(view->shownScene()->item(key(2)));
    EXPECT_EQ(cellar->rowCount(), 0);
}

TEST_F(MapPageTest, AnAlarmBringsUpItsMapAndFlashesUntilItsLastKindEnds)
{
    const CMapLabelItem* inCellar = place("2", 0);
    const CMapLabelItem* inAnnex = place("3", 1);

    // Channel 0 gets two kinds of alarm and brings map 2 to the front. The alarm on map 3 then
    // sets its marker flashing without taking the front.
    alarm(0, 2, true);
    alarm(0, 0, true);
    alarm(1, 2, true);
    EXPECT_EQ(view->shownScene()->id(), "2") << "a map with an alarm stays in front";
    EXPECT_TRUE(inCellar->isFlashing() && inAnnex->isFlashing());

    view->setEditble(true);
    // Kind 0 is still running on channel 0, so ending kind 2 does not stop the flashing.
    alarm(0, 2, false);
    EXPECT_TRUE(inCellar->isFlashing());
    alarm(0, 0, false);
    alarm(1, 2, false);
    EXPECT_FALSE(inCellar->isFlashing() || inAnnex->isFlashing());

    view->setEditble(false);
    // Nothing is left running on map 2, so this new alarm may bring up map 3.
    alarm(1, 2, true);
    EXPECT_EQ(view->shownScene()->id(), "3");
}

// The map page is built when it is first opened; what began before is on show then, and what ended is not.
TEST_F(MapPageTest, AlarmsThatStartedBeforeThePageWasOpenedFlashWhenItIs)
{
    place("2", 0);
    place("3", 1);
    place("3", 2);
    page.reset();

    // Channel 1 keeps running, channel 0 has started and ended, and channel 2 has lost kind 0 but
    // still has kind 1. Both channels left over stand on map 3, so the page must open on that map.
    for (const auto& [channel, kind, starts] :
         {std::tuple{1, 2, true}, {0, 2, true}, {0, 2, false}, {2, 0, true}, {2, 1, true}, {2, 0, false}})
        emit logic->alarmInfo(alarmRecord(channel, kind, starts));
    openPage();
    EXPECT_EQ(view->shownScene()->id(), "3");
    EXPECT_TRUE(view->shownScene()->item(key(1))->isFlashing());
    EXPECT_TRUE(view->shownScene()->item(key(2))->isFlashing());
    view->setMapScene("2");
    EXPECT_FALSE(view->shownScene()->item(key(0))->isFlashing());

    emit logic->alarmInfo(alarmRecord(2, 1, false));
    view->setMapScene("3");
    EXPECT_FALSE(view->shownScene()->item(key(2))->isFlashing()) << "the open page follows the alarms too";
}

// The operator drags one channel and then another; each drag carries the channel it was started on.
TEST_F(MapPageTest, ADragCarriesTheChannelUnderThePress)
{
    auto* tabs = child<QTabWidget>(*page, "tabWidget");
    tabs->setCurrentIndex(1);
    auto* channels = static_cast<CDeviceTreeView*>(tabs->currentWidget());
    logic->enableAutoModDeviceIP(false); // starts the logins
    const auto channelRow = [this](int channel) {
        return CModelManager::Instance()->findChannelItem(MT_DEVICE_TREE, device, channel);
    };
    // The rows are filled in after the login, so the test waits until the highest channel it uses
    // is there as a channel node.
    ASSERT_TRUE(waitUntil([&] { return channelRow(3) && channelRow(3)->data(ROLE_NODE_TYPE) == NODE_CHANNEL; }));
    channels->expandAll();

    QStringList carried;
    for (const int channel : {2, 0, 3}) {
        const QPoint from = channels->visualRect(channelRow(channel)->index()).center();
        // Starting a drag blocks in its own event loop inside the sendEvent below. The timer has
        // to be set beforehand: it fires within that loop, reads the key being carried and ends
        // the drag with Escape.
        QTimer::singleShot(0, page.get(), [&] {
            const QDrag* drag = page->findChild<QDrag*>();
            carried << (drag ? QString::fromUtf8(drag->mimeData()->data(MyMimeData::kKeyFormat)) : "no drag");
            QTest::keyPress(page.get(), Qt::Key_Escape);
        });
        QTest::mousePress(channels->viewport(), Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, from + QPoint(QApplication::startDragDistance(), 0), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(channels->viewport(), &move);
    }
    EXPECT_THAT(carried, ElementsAre(key(2), key(0), key(3)));
}

TEST_F(MapPageTest, RemovingTheShownMapEndsEditModeAndFreesItsChannels)
{
    place("2", 0);
    view->setEditble(true);
    // Map 2 is on show and goes as a sub-map of map 1. One top-level map remains, and channel 0
    // can be placed again although a channel may stand on one map at a time.
    ASSERT_TRUE(child<MapDocument>(*page)->remove("1"));
    EXPECT_FALSE(view->shownScene());
    EXPECT_FALSE(view->isEditable());
    EXPECT_EQ(tree->rowCount(), 1);
    EXPECT_TRUE(place("3", 0));
}

TEST_F(MapPageTest, AnOpenPageFollowsItsUserToANewName)
{
    openPage();
    ASSERT_GT(logic->modifyUser("admin", "chief", "", kAllUserRights), 0);
    Toasts toasts;
    // Placing a camera changes the stored document, so a page still tied to the old user's folder
    // would show up as a toast or a missing marker.
    EXPECT_TRUE(place("3", 0));
    EXPECT_THAT(toasts.take(), testing::IsEmpty());
}

TEST_F(MapPageTest, AMissingPictureIsReportedAndItsMarkersStay)
{
    place("1", 0);
    ASSERT_TRUE(QFile::remove(logic->userFolder() + "/maps/Site.png"));
    // Reopened so that the picture has to be read from disk again.
    openPage();
    Toasts toasts;
    view->setMapScene("1");
    EXPECT_THAT(toasts.take(), ElementsAre("Load picture from Site.png false!"));
    // The camera just placed and the marker of sub-map 2.
    EXPECT_EQ(view->shownScene()->getItems().size(), 2);
}

} // namespace
