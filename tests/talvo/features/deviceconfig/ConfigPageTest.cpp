#include "ConfigPageTest.h"

#include "CDeviceTreeWidget.h"

namespace {

constexpr char kCamera[] = "[Dome]\naddress = 127.0.0.21\nstored = true\nmain = h264 1280x720 10\n";
// Last, as changeRecorder() adds to its section.
constexpr char kRecorder[] = "[Office]\nkind = hybrid\naddress = 127.0.0.20\nstored = true\nanalog = 4\ndigital = 4\n"
                             "offline_channels = 8\ndisks = 2000, 1000\nboot_ms = 200\n";

} // namespace

void ConfigPageTest::SetUp()
{
    start(kCamera + moreDevices() + kRecorder);
    showFrame();
}

void ConfigPageTest::TearDown()
{
    frame.reset();
    InstallationTest::TearDown();
}

void ConfigPageTest::showFrame()
{
    recorder = idOf("Office");
    camera = idOf("Dome");
    ASSERT_TRUE(waitUntil([this] { return models().getDecoderStatusByIDAndChannelNo(recorder, 4) != 0; }));
    frame = std::make_unique<CDeviceConfigWidget>(pages());
    frame->resize(1080, 640);
    frame->show();
}

void ConfigPageTest::changeRecorder(const QByteArray& lines)
{
    writeSite(kCamera + moreDevices() + kRecorder + lines);
}

void ConfigPageTest::changeCamera(const QByteArray& lines)
{
    writeSite(kCamera + lines + moreDevices() + kRecorder);
}

void ConfigPageTest::restartClient()
{
    frame.reset();
    restart();
    showFrame();
}

void ConfigPageTest::click(long device, int channel)
{
    emit child<CDeviceTreeWidget>(*frame)->channelClicked(device, channel);
}

void ConfigPageTest::select(long device, int channel)
{
    click(device, channel);
    ASSERT_TRUE(waitUntil([this] { return page().isLoaded(); }));
}

void ConfigPageTest::open(const QString& button)
{
    ASSERT_TRUE(waitUntil([this] { return page().isEnabled(); }));
    clickButton(*frame, button);
    ASSERT_FALSE(showsMenu());
    ASSERT_TRUE(waitUntil([this] { return page().isEnabled(); }));
}

QString ConfigPageTest::apply()
{
    takeNotices();
    clickButton(*frame, "Apply");
    return nextNotice();
}

ConfigPageTest::Applied ConfigPageTest::applyCatchingTheSave()
{
    Applied applied;
    const QObject receiver;
    QObject::connect(&page(), &CConfigPageBase::saveConfig, &receiver, [&](int command, char* data, int length) {
        applied.command = command;
        applied.sent = QByteArray(data, length);
    });
    applied.notice = apply();
    return applied;
}

QString ConfigPageTest::nextNotice()
{
    QStringList notices;
    EXPECT_TRUE(waitUntil([&] { return !(notices += takeNotices()).isEmpty(); }));
    return notices.join('|');
}

CConfigPageBase& ConfigPageTest::page() const
{
    for (CConfigPageBase* page : frame->findChildren<CConfigPageBase*>()) {
        if (page->isVisible())
            return *page;
    }
    qFatal("No page is shown");
}

QStringList ConfigPageTest::items(const QString& listName) const
{
    QStringList texts;
    for (int index = 0; index < list(listName)->count(); ++index)
        texts << list(listName)->itemText(index);
    return texts;
}

void ConfigPageTest::choose(const QString& listName, const QString& text) const
{
    ASSERT_TRUE(list(listName)->isEnabled()) << qPrintable(listName);
    ASSERT_THAT(items(listName), testing::Contains(text));
    list(listName)->setCurrentText(text);
}

void ConfigPageTest::type(const QString& editName, const QString& text) const
{
    edit(editName)->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit(editName), Qt::Key_Delete);
    QTest::keyClicks(edit(editName), text);
}
