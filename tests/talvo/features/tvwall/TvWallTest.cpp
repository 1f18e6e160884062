/*
 * Tests the decoder wall from its parts up to the whole panel: the scene with its decoder windows,
 * the scheme file behind it, the labels and tool bar of the display box, and the panel on a
 * simulated site. Drags are built as mime data and sent as events, so they reach the drop handlers
 * without a mouse. The scene writes straight into the PREPROGRAM it was given, so drops and
 * removals are checked in that record, which is also what the manager saves. Tests that talk to
 * devices share a fixture that waits for the logins first.
 */
#include "CDecCofingPanel.h"
#include "CDecoderDisplayBox.h"
#include "CDecoderItem.h"
#include "CDigiChannelCfgPanel.h"
#include "CInputDialog.h"
#include "CModelManager.h"
#include "CMonitorToolBar.h"
#include "CStyleManager.h"
#include "CVideoWnd.h"
#include "FixedText.h"
#include "Interaction.h"
#include "ItemModelDrag.h"
#include "LoggedIn.h"
#include "ModelTypes.h"
#include "QTVWallScene.h"

#include <records/config/CommandIds.h>

#include <QDataStream>
#include <QFile>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using Cell = ItemModelDrag::Cell;

// Each cell goes into the stream as two zero ints and then its roles, an order that the reading
// side depends on. The caller has to keep the result alive while events refer to it, since Qt's
// drag events hold only a plain pointer.
std::unique_ptr<QMimeData> dragOf(const std::vector<Cell>& cells)
{
    QByteArray encoded;
    QDataStream stream(&encoded, QIODevice::WriteOnly);
    for (const Cell& cell : cells)
        stream << 0 << 0 << cell;
    auto data = std::make_unique<QMimeData>();
    data->setData(ItemModelDrag::kFormat, encoded);
    return data;
}

// The scene takes an item only if it is a decoder and comes from the decoder tree; the model
// argument lets a test break the second condition alone.
Cell decoderCell(long id, const QString& name = "Wall decoder", int model = MT_DECODER_TREE)
{
    return {{ROLE_TREE_DEVICE_TYPE, DeviceClass::Decoder},
            {ROLE_ID, qint64(id)},
            {ROLE_MODEL_INDEX, model},
            {ROLE_NAME, name}};
}

Cell cameraCell(long id)
{
    return {{ROLE_TREE_DEVICE_TYPE, DeviceClass::IpCamera}, {ROLE_ID, qint64(id)}, {ROLE_NODE_TYPE, NODE_DEVICE}};
}

// For a channel, ROLE_ID carries the channel number and the device id moves to ROLE_OWNER_DEVICE,
// unlike in the two cells above.
Cell channelCell(long owner, int channel)
{
    return {{ROLE_NODE_TYPE, NODE_CHANNEL}, {ROLE_ID, channel}, {ROLE_OWNER_DEVICE, qint64(owner)}};
}

void dropOnScene(QTVWallScene& scene, const std::vector<Cell>& cells, QPointF at)
{
    const auto data = dragOf(cells);
    QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
    enter.setMimeData(data.get());
    enter.setScenePos(at);
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(data.get());
    drop.setScenePos(at);
    // The enter comes first, as in a real drag. sendEvent returns only after the event has been
    // handled, so data may be freed at the end of this function.
    QApplication::sendEvent(&scene, &enter);
    QApplication::sendEvent(&scene, &drop);
}

TEST(TvWallScene, TakesEachDecoderOnceWhileEdited)
{
    Toasts toasts;
    PREPROGRAM scheme;
    QTVWallScene scene;
    scene.initScene(&scheme);

    dropOnScene(scene, {decoderCell(5)}, {10.7, 20.2});
    EXPECT_EQ(toasts.take(), QStringList{"Not Edit Status!"});
    EXPECT_EQ(scene.itemCount(), 0);

    scene.setEditable(true);
    dropOnScene(scene, {decoderCell(5)}, {10.7, 20.2});
    ASSERT_EQ(scheme.wndList.size(), 1U);
    // The drop point is cut, not rounded, to whole pixels, 10.7 to 10, and becomes the top left of
    // a frame of 100 by 80: the right is 10 + 100 - 1 = 109 and the bottom 20 + 80 - 1 = 99.
    EXPECT_EQ(scheme.wndList[0]->rect, QRect(QPoint(10, 20), QPoint(109, 99)));
    EXPECT_EQ(scheme.wndList[0]->name, "Wall decoder");
    CDecoderItem* item = scene.itemOf(5);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isEditable());
    EXPECT_EQ(item->pos(), QPointF(10, 20));
    EXPECT_EQ(item->boundingRect(), QRectF(0, 0, 100, 80));

    dropOnScene(scene, {decoderCell(5)}, {300, 300});
    dropOnScene(scene, {cameraCell(6)}, {300, 300});
    dropOnScene(scene, {decoderCell(7, "Other", MT_DEVICE_TREE)}, {300, 300});
    EXPECT_EQ(scheme.wndList.size(), 1U) << "a decoder stands once; cameras and other trees add nothing";
    EXPECT_TRUE(toasts.take().isEmpty());

    scene.onDeviceDisconnect(5);
    EXPECT_EQ(item->fillColor(), CDecoderItem::kOffline);
    scene.onDeviceConnect(5);
    EXPECT_EQ(item->fillColor(), CDecoderItem::kOnline);

    // Removing the item also takes its window out of the scheme; a second call finds nothing and
    // answers false.
    EXPECT_TRUE(scene.removeItem(5));
    EXPECT_FALSE(scene.removeItem(5));
    EXPECT_TRUE(scheme.wndList.empty());
}

TEST(TvWallScene, ShowsASchemeNotEditableAndBlue)
{
    PREPROGRAM scheme;
    for (long id : {1, 2, 3}) {
        auto window = std::make_unique<DECODER_WND>();
        window->devID = id;
        window->rect = QRect(int(id) * 200, 100, 150, 120);
        scheme.wndList.push_back(std::move(window));
    }
    QTVWallScene scene;
    // Called before initScene to show that putting up a scheme leaves its items not editable even
    // so.
    scene.setEditable(true);
    scene.initScene(&scheme);
    ASSERT_EQ(scene.itemCount(), 3);
    for (long id : {1, 2, 3}) {
        EXPECT_FALSE(scene.itemOf(id)->isEditable());
        EXPECT_EQ(scene.itemOf(id)->fillColor(), CDecoderItem::kOnline);
    }
    scene.clear();
    EXPECT_EQ(scene.itemCount(), 0);
    EXPECT_EQ(scheme.wndList.size(), 3U) << "clearing the wall keeps the scheme's windows";
}

// A number that its field cannot hold would come back as another: the window it belongs to is set aside, and its
// decoder can be placed anew.
TEST(TvWallSchemeFile, AWindowWithANumberPastItsRangeIsSetAside)
{
    // Unchanged, this is a window of 100 by 80 at (200, 300) for decoder 5. Each case swaps one of
    // its attributes for a value that the field cannot hold.
    const QByteArray spoilt = R"(<WND devID="5" name="spoilt" left="200" top="300" right="299" bottom="379"/>)";
    const struct {
        QByteArray written;
        QByteArray read;
    } cases[] = {
        {R"(left="200")", R"(left="4294967496")"},     // would wrap to 200
        {R"(top="300")", R"(top="4294967596")"},       // to 300
        {R"(right="299")", R"(right="4294967595")"},   // to 299
        {R"(bottom="379")", R"(bottom="2147483648")"}, // just past the ints
        {R"(left="200")", R"(left="-4294967096")"},    // below the ints, would wrap to 200
        {R"(top="300")", R"(top="99999999999999999999")"},
        {R"(devID="5")", R"(devID="99999999999999999999")"}, // past a 64-bit id, would read as its end
        {R"(devID="5")", R"(devID="-99999999999999999999")"},
    };
    // Gives lines such as 1:3 10,20 100x80, which is scheme 1, decoder 3, left and top, then width
    // and height.
    const auto windows = [](const CXmlDecoderPreProgramManager& manager) {
        QStringList found;
        for (const auto& [id, scheme] : manager.GetPreProgramMap())
            for (const auto& window : scheme->wndList) {
                const QRect& r = window->rect;
                found << QStringLiteral("%1:%2 %3,%4 %5x%6")
                             .arg(id)
                             .arg(window->devID)
                             .arg(r.left())
                             .arg(r.top())
                             .arg(r.width())
                             .arg(r.height());
            }
        return found;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read.toStdString());
        // The spoilt window stands between a good one in its own scheme and a second scheme, so
        // the check sees both that earlier windows are kept and that reading goes on. It is copied
        // first because replace changes the array it is called on.
        const QByteArray damaged = R"(<PPRPROGRAM><PROGRAM id="1" name="Day" used="1">)"
                                   R"(<WND devID="3" name="kept" left="10" top="20" right="109" bottom="99"/>)"
                                   + QByteArray(spoilt).replace(c.written, c.read)
                                   + R"(</PROGRAM><PROGRAM id="2" name="Night" used="0">)"
                                     R"(<WND devID="7" name="other" left="0" top="0" right="99" bottom="79"/>)"
                                     R"(</PROGRAM><GLOBAL index="3"/></PPRPROGRAM>)";
        QTemporaryDir folder;
        const QString path = folder.filePath("DecoderXml.xml");
        {
            // The inner block closes the file, and so flushes it, before the manager reads the
            // path.
            QFile file(path);
            ASSERT_TRUE(file.open(QFile::WriteOnly));
            file.write(damaged);
        }
        CXmlDecoderPreProgramManager schemes;
        EXPECT_EQ(schemes.loadFile(path), CXmlDecoderPreProgramManager::Damaged);
        EXPECT_EQ(windows(schemes), QStringList({"1:3 10,20 100x80", "2:7 0,0 100x80"}));

        QTVWallScene scene;
        scene.initScene(schemes.GetPreProgram(1));
        scene.setEditable(true);
        // The scene adds the window to the manager's own scheme 1, which is how it gets into the
        // file saved below. Had the spoilt window stayed there, decoder 5 would count as already
        // placed.
        dropOnScene(scene, {decoderCell(5)}, {500, 400});
        const CDecoderItem* dropped = scene.itemOf(5);
        ASSERT_TRUE(dropped);
        EXPECT_EQ(dropped->pos(), QPointF(500, 400)) << "the decoder is not refused as one already on the wall";

        ASSERT_EQ(schemes.saveFile(), CXmlDecoderPreProgramManager::Success);
        QFile backup(path + ".bak");
        ASSERT_TRUE(backup.open(QFile::ReadOnly));
        EXPECT_EQ(backup.readAll(), damaged) << "the file as it was is kept";
        QFile saved(path);
        ASSERT_TRUE(saved.open(QFile::ReadOnly));
        const QByteArray text = saved.readAll();
        // Searches for the value alone, together with its quotes, by cutting the attribute from
        // its first quote on.
        EXPECT_FALSE(text.contains(c.read.mid(c.read.indexOf('"')))) << text.toStdString();
        EXPECT_FALSE(text.contains("1048576")) << text.toStdString();
        CXmlDecoderPreProgramManager again;
        EXPECT_EQ(again.loadFile(path), CXmlDecoderPreProgramManager::Success);
        EXPECT_EQ(windows(again), QStringList({"1:3 10,20 100x80", "1:5 500,400 100x80", "2:7 0,0 100x80"}));
    }
}

TEST(TvWallItem, HandlesSitInsideTheFrameAndDragsStayOnTheWall)
{
    QGraphicsScene scene(0, 0, 2000, 1000);
    DECODER_WND window;
    window.devID = 9;
    window.rect = QRect(1880, 10, 100, 80);
    // addItem below hands the item to the scene, which deletes it. The item writes its moves into
    // window, and the test reads them there.
    auto* item = new CDecoderItem;
    item->initItem(&window);
    scene.addItem(item);
    // A set, so the order of the handles does not matter, while two handles at one place would
    // leave fewer than the eight expected.
    std::set<std::pair<double, double>> corners;
    for (const EResizeFocus* focus : item->resizeFocuses())
        corners.insert({focus->pos().x(), focus->pos().y()});
    const std::set<std::pair<double, double>> expected = {{7, 7},   {46, 7},  {87, 7}, {87, 36},
                                                          {87, 67}, {46, 67}, {7, 67}, {7, 36}};
    EXPECT_EQ(corners, expected);

    item->setEditable(true);
    QGraphicsView view(&scene);
    view.resize(2100, 1100);
    view.show();
    QSignalSpy rightClicks(item, &CDecoderItem::rightClicked);
    // button is the one that changed, which is none for a move, and buttons are those held down.
    // The positions are in scene coordinates.
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setButton(button);
        event.setButtons(buttons);
        QApplication::sendEvent(&scene, &event);
    };
    // A move to the right would take the frame beyond x = 2000: it stays where it was.
    send(QEvent::GraphicsSceneMousePress, {1930, 50}, Qt::LeftButton, Qt::LeftButton);
    // This step of -30 and +10 takes the frame from (1880, 10) to (1850, 20). The next one, +100
    // to the right, would put its left at 1950 and its right side at 2050.
    send(QEvent::GraphicsSceneMouseMove, {1900, 60}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseMove, {2000, 60}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseRelease, {2000, 60}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(window.rect, QRect(1850, 20, 100, 80)) << "the record follows the last place on the wall";
    EXPECT_EQ(item->pos(), QPointF(1850, 20));

    // The point lies inside the frame at its new place, which spans x from 1850 to 1950 and y from
    // 20 to 100. The signal carries the device id, 9.
    send(QEvent::GraphicsSceneMousePress, {1900, 60}, Qt::RightButton, Qt::RightButton);
    send(QEvent::GraphicsSceneMouseRelease, {1900, 60}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(rightClicks.count(), 1);
    EXPECT_EQ(rightClicks.at(0).at(0).toLongLong(), 9);
}

TEST(TvWallLabels, SayWhatEachDecoderWindowShows)
{
    // The number of channels is rounded up to a split that the box can show, such as 10 to 16. No
    // channels still give one window, and 200 stops at 64.
    EXPECT_EQ(CDecoderDisplayBox::windowCount(0), 1);
    EXPECT_EQ(CDecoderDisplayBox::windowCount(4), 4);
    EXPECT_EQ(CDecoderDisplayBox::windowCount(8), 8);
    EXPECT_EQ(CDecoderDisplayBox::windowCount(9), 9);
    EXPECT_EQ(CDecoderDisplayBox::windowCount(10), 16);
    EXPECT_EQ(CDecoderDisplayBox::windowCount(25), 25);
    EXPECT_EQ(CDecoderDisplayBox::windowCount(36), 36);
    EXPECT_EQ(CDecoderDisplayBox::windowCount(200), 64);

    auto record = std::make_unique<DIGIT_CHANNEL_CONFIG_INFO>();
    auto& channels = record->RemoteChannels.channels;
    // labelOf is told of 2 analog channels below. They take windows 0 and 1, so window w shows
    // digital channel w - 2 and this one belongs to window 2.
    channels[0].Enable = 1; // single, nothing chosen
    channels[1].Enable = 1;
    // CurrentConfig counts from 1, so 2 picks Configs[1]. RemoteChannel counts from 0 and is shown
    // one higher, which is why 2 appears as 3 after the address.
    channels[1].CurrentConfig = 2;
    FixedText::write(channels[1].Configs[1].Address, QStringLiteral("10.0.0.9"));
    channels[1].Configs[1].RemoteChannel = 2;
    channels[2].Enable = 1;
    channels[2].ConnectMode = CONNECT_MULTI_LINK;
    channels[2].CurrentConfig = 2;
    // Being switched off outweighs the connect mode: the label is UnEnable and not that of a tour.
    channels[3].ConnectMode = CONNECT_MULTI_LINK; // switched off
    channels[4].Enable = 1;
    channels[4].CurrentConfig = 1; // the chosen source has no address
    const QStringList expected = {"Analog Channel",  "Analog Channel", "Not Configured", "10.0.0.9:3",
                                  "Tour Configured", "UnEnable",       "Not Configured"};
    QStringList labels;
    for (int w = 0; w < expected.size(); ++w)
        labels << CDecoderDisplayBox::labelOf(*record, 2, w);
    EXPECT_EQ(labels, expected);
}

TEST(TvWallBox, ItsToolBarNamesOnlyPicturesThatTheSkinHas)
{
    CStyleManager::loadStyles();
    const CMonitorToolBar bar(nullptr);
    // The delimiter re is needed because the pattern holds a closing parenthesis followed by a
    // quote, which would end a plain raw string.
    const QRegularExpression url(R"re(url\("([^"]+)"\))re");
    int pictures = 0;
    for (const QToolButton* button : bar.findChildren<QToolButton*>()) {
        for (auto found = url.globalMatch(button->styleSheet()); found.hasNext(); ++pictures) {
            const QString picture = found.next().captured(1);
            EXPECT_TRUE(QImageReader(picture).canRead()) << picture.toStdString();
        }
        if (!button->text().isEmpty() && button->menu() == nullptr) {
            EXPECT_FALSE(button->icon().availableSizes().isEmpty()) << button->text().toStdString();
        }
    }
    // Twelve pictures make six splits. The count also guards the loop above, whose picture checks
    // would pass unnoticed if the pattern matched nothing.
    EXPECT_EQ(pictures, 12) << "two for each split";
}

TEST(TvWallInput, RefusesEmptyAndTakenNamesAndFileNameCharacters)
{
    CInputDialog dialog;
    dialog.show();
    // The characters that a file name cannot hold are dropped as they are typed, and the rest
    // stays.
    QTest::keyClicks(dialog.field(), "a:b/c*d");
    EXPECT_EQ(dialog.field()->text(), "abcd");
    dialog.field()->clear();
    {
        Answering ok("OK");
        clickButton(dialog, "OK");
        EXPECT_EQ(ok.questions(), QStringList{"Scheme name can't be empty"});
    }
    EXPECT_TRUE(dialog.isVisible());
}

// A decoder wall on the simulated site: a decoder of sixteen digital channels, a camera and a recorder.
struct TvWallPanelTest : LoggedIn {
    void SetUp() override
    {
        LoggedIn::SetUp();
        CStyleManager::loadStyles();
        // The three sections are added to the base site. Their addresses tie them to the devices
        // added below, so the two have to match.
        writeFile(sitePath(), QByteArray(kSite)
                                  + "[wall]\nkind = decoder\naddress = 127.0.0.30\n"
                                    "[door]\nkind = camera\naddress = 127.0.0.31\nmain = h264 320x240 5\n"
                                    "[away]\nkind = camera\naddress = 127.0.0.32\nonline = false\n");
        logic->updateDeviceList();
        recorder = addRecorder();
        decoder = addRecorder("Wall", kDefaultGroupId, "127.0.0.30");
        camera = addRecorder("Door", kDefaultGroupId, "127.0.0.31");
        offline = addRecorder("Away", kDefaultGroupId, "127.0.0.32");
        logic->enableAutoModDeviceIP(false);
        // offline is left out, since its section says online = false and waiting for it would
        // fail. A failed assertion here keeps the test body from running.
        ASSERT_TRUE(waitUntil([&] { return loggedIn(decoder) && loggedIn(camera) && loggedIn(recorder); }));
    }

    void TearDown() override
    {
        // The panel goes while the logic it works on is still up, and the model manager is
        // released last.
        panel.reset();
        LoggedIn::TearDown();
        CModelManager::Uninstance();
    }

    bool loggedIn(long device) const
    {
        Halden_DeviceInfo info;
        return logic->getDeviceInfo(device, &info) > 0 && info.loginHandle > 0;
    }

    std::unique_ptr<DIGIT_CHANNEL_CONFIG_INFO> channels() const
    {
        auto record = std::make_unique<DIGIT_CHANNEL_CONFIG_INFO>();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. The configuration is requested anew on each call, so two calls give a
        // before and an after.
        EXPECT_GT(logic->getDeviceConfig_By_Sync(decoder, -1, DCC_DIGITAL_CHANNEL,
                                                 reinterpret_cast<char*>(record.get()), sizeof *record, -1),
                  0);
        return record;
    }

    void openPanel()
    {
        // Destroys the old panel before the new one is built. Assignment alone would build the new
        // one first, and the two would overlap.
        panel.reset();
        panel = std::make_unique<CDecCofingPanel>();
        panel->resize(1000, 700);
        panel->show();
    }

    void dropOnPane(CDecoderDisplayBox& box, int pane, const std::vector<Cell>& cells)
    {
        // Panes beyond those shown still have a window, which lets a test drop on pane 20 of a box
        // that shows 16.
        auto* frame = static_cast<QWidget*>(box.panes()->GetHWND(pane));
        ASSERT_TRUE(frame);
        const auto data = dragOf(cells);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(frame, &enter);
        QApplication::sendEvent(frame, &drop);
    }

    long recorder = 0;
    long decoder = 0;
    long camera = 0;
    long offline = 0;
    std::unique_ptr<CDecCofingPanel> panel;
};

TEST_F(TvWallPanelTest, ASchemeIsMadeSavedAndShownAgain)
{
    openPanel();
    EXPECT_TRUE(findButton(*panel, "New"));
    EXPECT_FALSE(findButton(*panel, "Modify"));
    EXPECT_FALSE(findButton(*panel, "Delete"));
    {
        // Presses OK on the dialog without typing, so the scheme gets the name that was proposed.
        Answering accept([](QWidget& dialog) { clickButton(dialog, "OK"); });
        clickButton(*panel, "New");
    }
    ASSERT_TRUE(panel->currentScheme());
    EXPECT_EQ(panel->currentScheme()->name, "New Scheme 1");
    EXPECT_TRUE(panel->isEditing());
    dropOnScene(*panel->scene(), {decoderCell(decoder, "Wall")}, {400, 300});
    // The second drop of the same decoder must change nothing: after reopening there is one item,
    // still at (400, 300).
    dropOnScene(*panel->scene(), {decoderCell(decoder, "Wall")}, {800, 300});
    clickButton(*panel, "save");
    EXPECT_TRUE(QFile::exists(logic->userFolder() + "/DecoderXml.xml"));

    openPanel();
    ASSERT_TRUE(panel->currentScheme()) << "the scheme in use comes back";
    EXPECT_EQ(panel->scene()->itemCount(), 1);
    ASSERT_TRUE(panel->scene()->itemOf(decoder));
    EXPECT_EQ(panel->scene()->itemOf(decoder)->pos(), QPointF(400, 300));
    EXPECT_TRUE(findButton(*panel, "Modify"));

    emit panel->scene()->doubleClicked(decoder);
    ASSERT_TRUE(panel->displayBox());
    EXPECT_TRUE(panel->displayBox()->isVisible());
    EXPECT_EQ(panel->displayBox()->shownWindows(), 16);
    panel->displayBox()->close();
    EXPECT_FALSE(panel->displayBox()->isVisible()) << "closing only hides the box";

    {
        Answering yes("OK");
        clickButton(*panel, "Delete");
    }
    EXPECT_EQ(panel->scene()->itemCount(), 0);
    EXPECT_TRUE(findButton(*panel, "New"));
    EXPECT_FALSE(findButton(*panel, "Delete"));
}

TEST_F(TvWallPanelTest, ACameraDroppedOnAPaneBecomesItsChannelsOnlySource)
{
    const auto before = channels();
    CDecoderDisplayBox box;
    ASSERT_TRUE(box.setDecoder(decoder));
    ASSERT_EQ(box.shownWindows(), 16);
    box.show();
    Toasts toasts;

    // Pane 2 stands for digital channel 2. The camera becomes Configs[0], which CurrentConfig
    // names as 1, and the loop below checks that the other 31 entries hold no address.
    dropOnPane(box, 2, {cameraCell(camera)});
    EXPECT_TRUE(toasts.take().isEmpty());
    const auto after = channels();
    const tagHalden_NetDecorderChannelV3& block = after->RemoteChannels.channels[2];
    EXPECT_EQ(block.Enable, 1);
    EXPECT_EQ(block.CurrentConfig, 1);
    EXPECT_EQ(block.TimeSyncEnable, 1);
    EXPECT_EQ(FixedText::read(block.Configs[0].Address), "127.0.0.31");
    EXPECT_EQ(FixedText::read(block.Configs[0].ConfigName), "Auto");
    EXPECT_EQ(block.Configs[0].RemoteChannel, 0);
    EXPECT_EQ(block.Configs[0].DevType, 0);
    for (int entry = 1; entry < 32; ++entry)
        EXPECT_EQ(FixedText::read(block.Configs[entry].Address), "") << entry;
    for (int channel = 0; channel < kConfigChannels; ++channel) {
        if (channel != 2) {
            // block is a reference, so sizeof gives the size of one whole channel. Comparing bytes
            // also catches a change in fields that this test does not name.
            EXPECT_EQ(0, std::memcmp(&before->RemoteChannels.channels[channel],
                                     &after->RemoteChannels.channels[channel], sizeof block))
                << "channel " << channel;
        }
    }

    // Three refusals, in the order of the toasts: a channel of a recorder, a camera that is
    // offline, and a pane past the sixteen channels.
    dropOnPane(box, 3, {channelCell(recorder, 5)});
    dropOnPane(box, 3, {cameraCell(offline)});
    dropOnPane(box, 20, {cameraCell(camera)});
    EXPECT_EQ(toasts.take(), (QStringList{"Digital channel can not set.", "The device is not Online.",
                                          "Set channel failed, check channel is exist."}));
}

TEST_F(TvWallPanelTest, AnUnknownDecoderIsRefused)
{
    Toasts toasts;
    CDecoderDisplayBox box;
    EXPECT_FALSE(box.setDecoder(987654));
    EXPECT_EQ(toasts.take(), QStringList{"The device's id is not existing!Please delete this PreProgram and add the "
                                         "device again!"});
}

TEST(TvWallChannelPanel, IsAFormThatOnlyCloses)
{
    CDigiChannelCfgPanel panel;
    panel.show();
    EXPECT_EQ(panel.tourTime()->minimum(), 10);
    EXPECT_EQ(panel.tourTime()->maximum(), 600);
    EXPECT_EQ(panel.tourTime()->buttonSymbols(), QAbstractSpinBox::NoButtons);
    const auto data = dragOf({cameraCell(1)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    // Item views take drags on their viewport and not on the outer widget, so the events are sent
    // there.
    QApplication::sendEvent(panel.sourceList()->viewport(), &enter);
    QApplication::sendEvent(panel.sourceList()->viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    clickButton(panel, "Close");
    EXPECT_FALSE(panel.isVisible());
}

} // namespace
