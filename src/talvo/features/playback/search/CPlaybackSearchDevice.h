#pragma once

#include "RecordSearchPanel.h"

// Searches the recordings that devices hold: nine channels at most, and not while a download runs.
class CPlaybackSearchDevice : public RecordSearchPanel {
    Q_OBJECT

public:
    explicit CPlaybackSearchDevice(QWidget* parent);

    void onSearch() override;

signals:
    // A question, for a direct connection to answer.
    void isDownloading(bool& downloading);
    // The number changes with each search, so that the library can drop the late results of the one before.
    void queryRecord(long deviceId, int channel, const QDateTime& begin, const QDateTime& end, int recordType,
                     int searchNumber);

private:
    void onGetedSearchedChannel(long deviceId, int channel) override;

    int m_searchNumber = -1;
};
