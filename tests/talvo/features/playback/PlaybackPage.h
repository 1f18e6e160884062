#pragma once

#include "CPlaybackWidget.h"
#include "CTimePanel.h"
#include "InstallationTest.h"
#include "RecordListModel.h"
#include "RecordPanelType.h"

#include <QSlider>
#include <QTableView>

// The playback page on screen, and a simulated recorder "Gate" of twelve channels with a week of recordings.
class PlaybackPage : public InstallationTest {
protected:
    static constexpr int kBase = kPlaybackBaseWindow;
    static constexpr char kSite[] = "[Gate]\nkind=dvr\naddress=127.0.0.20\nanalog=12\nstored=true\n"
                                    "main=h264 320x240 10\nrecorded=h264 320x240 10\n";

    void SetUp() override;
    void TearDown() override;
    // A new page, at the width that the main window first gives it, in the language now in use.
    void showPage();

    static QDateTime yesterday(QTime time) { return {QDate::currentDate().addDays(-1), time}; }
    static int statusOfPane(int index) { return logic().getPlaybackStaus(kBase + index); }

    void setMode(RecordPanelType type);
    // Checks the first channels and fills the form of the current tab.
    void fillForm(int channels, const QDateTime& begin, const QDateTime& end, int type = RecordType::All);
    // All of yesterday, on the recorder; waits for the results.
    void search(int channels, int type = RecordType::All);
    int firstRowOf(int recordType) const;
    // Waits until the pane has drawn a picture and a time has been reported for its place; answers that time, or 0.
    // A file without times of its own is reported at 0 until its first picture tells its time.
    qint64 timeShownIn(int index);
    bool hasButton(const QString& label) const { return findButton(*page, label) != nullptr; }

    std::unique_ptr<CPlaybackWidget> page;
    QTableView* table = nullptr;
    const RecordListModel* list = nullptr;
    CTimePanel* timeLine = nullptr;
    QSlider* slider = nullptr;
    QHash<int, qint64> reportedTimes; // by pane
};
