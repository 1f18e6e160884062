#include "QueueOrder.h"
#include "Waiting.h"

#include <QObject>
#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

namespace {

struct Reading {
    std::array<int, 64> values{};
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

} // namespace

#include "QueueOrderTest.moc"
