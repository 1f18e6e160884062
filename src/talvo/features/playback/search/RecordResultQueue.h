#pragma once

#include "ClientMetaTypes.h"

#include <QTimer>

#include <deque>
#include <optional>

// Stands between the facade and the record panels. Thousands of results arrive in one turn of the event loop; they go
// on in order, a slice in each turn, so that the window keeps answering. Those of an earlier search are dropped: the
// library voids them, but not the ones that it has already posted to this thread.
class RecordResultQueue : public QObject {
    Q_OBJECT

public:
    explicit RecordResultQueue(QObject* parent);

    // Drops what waits, and what devices send until a search number is expected.
    void clear();
    void expect(int searchNumber) { m_searchNumber = searchNumber; }
    // For a recording on a device the result is the number of its search; an error is negative.
    void add(long deviceId, long channel, const Halden_RecordInfo& record, int result);

signals:
    void recordSearched(long deviceId, long channel, const Halden_RecordInfo& record, int result);

private:
    struct Found {
        long deviceId;
        long channel;
        Halden_RecordInfo record;
        int result;
    };

    void handOn();

    std::optional<int> m_searchNumber;
    std::deque<Found> m_waiting;
    int m_handedOn = 0; // in this turn
    QTimer m_nextTurn;
};
