#include "FixedText.h"
#include "StoppableWorker.h"
#include "Waiting.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace std::chrono_literals;

TEST(FixedText, IsCutBetweenCharactersAndAlwaysEnds)
{
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {{"", ""}, {"abcde", "abcde"}, {"abcdef", "abcde"}, {"abcdé", "abcd"}, {"大门口", "大"}, {"a📷b", "a📷"}};

    for (const auto& [text, kept] : cases) {
        char field[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
        EXPECT_EQ(FixedText::write(field, text), QString(text) == kept) << text;
        EXPECT_EQ(FixedText::read(field), kept);
        EXPECT_EQ(field[5], '\0');
    }
}

TEST(FixedText, ReadsAFullFieldWithoutRunningOver)
{
    const struct {
        char name[3];
        char next[2];
    } record{{'a', 'b', 'c'}, "d"};
    EXPECT_EQ(FixedText::read(record.name), "abc");
}

TEST(StoppableWorker, WakesAndStopsInTheMiddleOfASleep)
{
    std::atomic<int> rounds = 0;
    StoppableWorker worker;
    for (const int expected : {1, 2}) {
        worker.start("test", [&] {
            while (worker.sleepFor(1h))
                ++rounds;
        });
        worker.wake();
        EXPECT_TRUE(waitUntil([&] { return rounds == expected; }));
        worker.stop();
        EXPECT_FALSE(worker.isRunning());
    }
}
