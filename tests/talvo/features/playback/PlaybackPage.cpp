/*
 * Puts a playback page on screen and drives it through its own widgets: fill the search form,
 * click Search, wait for the results, then read the time that a pane reports. showPage() looks the
 * widgets up anew for the page it creates, and the other helpers work through those pointers, so
 * it has to run before them. search() builds on fillForm(), which ticks channels in the shared
 * device tree. Reported times arrive by signal in reportedTimes, keyed by pane from 0.
 */
#include "PlaybackPage.h"

#include "CPlaybackSearchDevice.h"
#include "CVideoFrame.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QTabWidget>

void PlaybackPage::SetUp()
{
    start(kSite);
    showPage();
}

void PlaybackPage::showPage()
{
    page = std::make_unique<CPlaybackWidget>(nullptr, kBase);
    page->resize(1080, 620);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get(), 30000));
    table = child<QTableView>(*page, "RecordTable");
    list = child<RecordListModel>(*page);
    timeLine = child<CTimePanel>(*page);
    slider = child<QSlider>(*page, "SeekSlider");
    // The page is the context object, so the connection ends with it and a second showPage() does
    // not record times twice.
    QObject::connect(&logic(), &CGlobalLogic::playbackTimePos, page.get(),
                     [this](long window, long, long time) { reportedTimes[static_cast<int>(window) - kBase] = time; });
}

void PlaybackPage::TearDown()
{
    page.reset();
    InstallationTest::TearDown();
}

void PlaybackPage::setMode(RecordPanelType type)
{
    child<QComboBox>(*page, "comboBoxMode")->setCurrentIndex(type);
    QCoreApplication::processEvents();
}

void PlaybackPage::fillForm(int channels, const QDateTime& begin, const QDateTime& end, int type)
{
    const QStandardItem* recorder = models().getModel(MT_DEVICE_CHECK_TREE)->item(0)->child(0);
    // The twelve channels of kSite arrive some time after the start; ticking earlier would miss
    // some.
    ASSERT_TRUE(waitUntil([&] { return recorder->rowCount() == 12; }));
    for (int channel = 0; channel < recorder->rowCount(); ++channel)
        recorder->child(channel)->setCheckState(channel < channels ? Qt::Checked : Qt::Unchecked);

    const QWidget& form = *child<QTabWidget>(*page, "TabSearchRecord")->currentWidget();
    child<QComboBox>(form, "comboBoxType")->setCurrentIndex(type);
    child<QDateTimeEdit>(form, "dateTimeEditBegin")->setDateTime(begin);
    child<QDateTimeEdit>(form, "dateTimeEditEnd")->setDateTime(end);
}

// A device answers in order, so the refusal of a span without recordings marks the end of the results.
void PlaybackPage::search(int channels, int type)
{
    fillForm(channels, yesterday({0, 0}), yesterday({23, 59, 59}), type);
    int searchNumber = 0;
    const auto* panel = child<CPlaybackSearchDevice>(*page);
    // Destroyed before searchNumber, which the lambda holds by reference, so no later search
    // writes to a dead local.
    const QObject receiver;
    QObject::connect(panel, &CPlaybackSearchDevice::queryRecord, &receiver,
                     [&](long, int, const QDateTime&, const QDateTime&, int, int number) { searchNumber = number; });
    clickButton(*page, QCoreApplication::translate("RecordSearchPanel", "Search"));

    const QDateTime longAgo = QDate(2001, 1, 1).startOfDay();
    logic().queryDeviceRecordByChannel(idOf("Gate"), 0, longAgo, longAgo, RecordType::All, searchNumber);
    const QString refusal = "Gate" + QCoreApplication::translate("CPlaybackRecordList", "channel:") + '1'
                            + QCoreApplication::translate("CPlaybackRecordList", "no record file");
    ASSERT_TRUE(waitUntil([&] { return takeNotices().contains(refusal); }));
    ASSERT_GT(list->rowCount(), 0);
}

int PlaybackPage::firstRowOf(int recordType) const
{
    int row = 0;
    // Stops on the last row when no row matches, and answers 0 for an empty list.
    while (row + 1 < list->rowCount() && list->record(row).recordType != recordType)
        ++row;
    return row;
}

qint64 PlaybackPage::timeShownIn(int index)
{
    const CVideoFrame* frame = page->findChildren<CVideoFrame*>().at(index);
    // Both the count and the time must be newer than this call, or a picture from before a seek
    // would satisfy the wait.
    const qulonglong drawn = frame->picturesDrawn();
    reportedTimes.remove(index);
    return waitUntil([&] { return frame->picturesDrawn() > drawn && reportedTimes.value(index) > 0; })
               ? reportedTimes[index]
               : 0;
}
