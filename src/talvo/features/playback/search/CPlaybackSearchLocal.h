#pragma once

#include "RecordSearchPanel.h"

// Searches the recordings that this computer has made.
class CPlaybackSearchLocal : public RecordSearchPanel {
    Q_OBJECT

public:
    explicit CPlaybackSearchLocal(QWidget* parent);

    void onSearch() override;

signals:
    void queryRecord(long deviceId, int channel, const QDateTime& begin, const QDateTime& end, int recordType);

private:
    void onGetedSearchedChannel(long deviceId, int channel) override;
};
