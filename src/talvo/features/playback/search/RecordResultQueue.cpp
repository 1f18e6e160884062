#include "RecordResultQueue.h"

namespace {
constexpr int kResultsPerTurn = 500;
} // namespace

RecordResultQueue::RecordResultQueue(QObject* parent)
    : QObject(parent)
{
    m_nextTurn.setSingleShot(true);
    connect(&m_nextTurn, &QTimer::timeout, this, [this] {
        m_handedOn = 0;
        handOn();
    });
}

void RecordResultQueue::clear()
{
    m_waiting.clear();
    m_searchNumber.reset();
}

void RecordResultQueue::add(long deviceId, long channel, const Halden_RecordInfo& record, int result)
{
    if (result >= 0 && record.fromDevice && result != m_searchNumber)
        return;
    m_waiting.push_back({deviceId, channel, record, result});
    handOn();
}

void RecordResultQueue::handOn()
{
    while (!m_waiting.empty() && m_handedOn < kResultsPerTurn) {
        if (m_handedOn++ == 0)
            m_nextTurn.start();
        const Found found = m_waiting.front();
        m_waiting.pop_front();
        emit recordSearched(found.deviceId, found.channel, found.record, found.result);
    }
}
