#include "QueueOrder.h"
#include "Waiting.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QObject>
#include <QThread>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>
#include <vector>

namespace {

struct Reading {
    std::array<int, 64> values{};
};

// The event loop of a thread that runs what is posted to it at once: a thread that posts to it is held until the
// posted events have been run and destroyed. Qt then leaves a posted call to its poster to free, as it does whenever
// the receiver is the quicker of the two. Nothing in it orders what the receiver does before what a poster does next:
// the poster waits on a relaxed atomic, and a wake-up orders only what came before it, towards the receiver.
class QuickDispatcher : public QAbstractEventDispatcher {
public:
    bool processEvents(QEventLoop::ProcessEventsFlags flags) override
    {
        const int round = m_started.fetch_add(1, std::memory_order_relaxed) + 1;
        QCoreApplication::sendPostedEvents();
        m_finished.store(round, std::memory_order_relaxed);
        while (flags.testFlag(QEventLoop::WaitForMoreEvents) && !m_woken.exchange(false, std::memory_order_acquire))
            std::this_thread::yield();
        return true;
    }
    void wakeUp() override
    {
        const int round = m_started.load(std::memory_order_relaxed) + 1;
        interrupt();
        if (QThread::currentThread() == thread())
            return;
        while (m_finished.load(std::memory_order_relaxed) < round)
            std::this_thread::yield();
    }
    void interrupt() override { m_woken.store(true, std::memory_order_release); }

    bool hasPendingEvents() override { return false; }
    void registerSocketNotifier(QSocketNotifier*) override {}
    void unregisterSocketNotifier(QSocketNotifier*) override {}
    void registerTimer(int, int, Qt::TimerType, QObject*) override {}
    bool unregisterTimer(int) override { return false; }
    bool unregisterTimers(QObject*) override { return false; }
    QList<TimerInfo> registeredTimers(QObject*) const override { return {}; }
    int remainingTime(int) override { return -1; }
    void flush() override {}

private:
    std::atomic<int> m_started{0};
    std::atomic<int> m_finished{0};
    std::atomic<bool> m_woken{false};
};

} // namespace

QUEUE_ORDER_DECLARE_METATYPE(Reading)

namespace {

class Meter : public QObject {
    Q_OBJECT

signals:
    void read(const Reading& reading);
};

constexpr int kRounds = 20;

Reading readingOf(int round)
{
    Reading reading;
    for (int& value : reading.values)
        value = round;
    return reading;
}

// The worker is joined only after the GUI thread has taken all that it posted, so that under the thread sanitizer
// nothing but the hand-off itself orders the two: one that it cannot see fails these with a report.
TEST(QueueOrder, ARecordEmittedOnAnotherThreadArrivesWhole)
{
    qRegisterMetaType<Reading>();
    Meter meter;
    const QObject receiver;
    std::vector<Reading> received;
    QObject::connect(&meter, &Meter::read, &receiver, [&](const Reading& reading) { received.push_back(reading); });
    std::thread worker([&] {
        for (int round = 0; round < kRounds; ++round)
            emit meter.read(readingOf(round));
    });
    const bool arrived = waitUntil([&] { return received.size() == kRounds; });
    worker.join();
    ASSERT_TRUE(arrived);
    for (int round = 0; round < kRounds; ++round)
        EXPECT_EQ(received[round].values, readingOf(round).values) << round;
}

TEST(QueueOrder, APostedCallSeesItsCapturesAndWhatItsThreadWroteBefore)
{
    QObject receiver;
    std::vector<int> written(kRounds);
    std::vector<int> seen;
    std::thread worker([&] {
        for (int round = 0; round < kRounds; ++round) {
            written[round] = round + 1;
            QMetaObject::invokeMethod(&receiver, QueueOrder::posted([&seen, &written, round, copy = readingOf(round)] {
                seen.push_back(written[round] == round + 1 && copy.values == readingOf(round).values ? round : -1);
            }));
        }
    });
    const bool arrived = waitUntil([&] { return seen.size() == kRounds; });
    worker.join();
    ASSERT_TRUE(arrived);
    for (int round = 0; round < kRounds; ++round)
        EXPECT_EQ(seen[round], round);
}

// Each call is run and let go of by the receiver before its poster lets go of it, so that the poster frees it with its
// captures: under the thread sanitizer, nothing but the order that Qt keeps there orders the freeing after the reads.
TEST(QueueOrder, APostedCallThatItsPosterFreesWasRunBeforehand)
{
    QThread receiving;
    receiving.setEventDispatcher(new QuickDispatcher);
    QObject receiver;
    receiver.moveToThread(&receiving);
    receiving.start();
    std::atomic<int> whole{0};
    for (int round = 0; round < kRounds; ++round) {
        QMetaObject::invokeMethod(
            &receiver, QueueOrder::posted([&whole, round, copy = readingOf(round), name = QByteArray::number(round)] {
                if (copy.values == readingOf(round).values && name == QByteArray::number(round))
                    ++whole;
            }));
    }
    receiving.quit();
    receiving.wait();
    EXPECT_EQ(whole, kRounds);
}

} // namespace

#include "QueueOrderTest.moc"
