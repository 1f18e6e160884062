/*
 * Checks text in fixed-size fields, a worker thread that sleeps, and the gate in front of TinyXML.
 * The text and XML tests run tables of edge cases at byte level, where a character may be cut or
 * malformed; the worker test starts the same worker twice to show that it can be used again after
 * a stop.
 */
#include "FixedText.h"
#include "StoppableWorker.h"
#include "Waiting.h"
#include "XmlText.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <atomic>

using namespace std::chrono_literals;

TEST(FixedText, IsCutBetweenCharactersAndAlwaysEnds)
{
    // Six bytes leave five for text. "abcdé" needs six, so the two-byte é goes as a whole; "大"
    // takes three and a second such character would make six; "a📷" takes exactly five.
    const struct {
        const char* text;
        const char* kept;
    } cases[] = {{"", ""}, {"abcde", "abcde"}, {"abcdef", "abcde"}, {"abcdé", "abcd"}, {"大门口", "大"}, {"a📷b", "a📷"}};

    for (const auto& [text, kept] : cases) {
        // Filled with x so that the closing zero can only come from the write.
        char field[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
        // The write answers true only when nothing was cut off.
        EXPECT_EQ(FixedText::write(field, text), QString(text) == kept) << text;
        EXPECT_EQ(FixedText::read(field), kept);
        EXPECT_EQ(field[5], '\0');
    }
}

TEST(FixedText, ReadsAFullFieldWithoutRunningOver)
{
    // The name fills its three bytes without a zero, and the next field follows directly, so a
    // read past the end would give "abcd".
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
    // The count is not reset, so the second start has to bring it to 2.
    for (const int expected : {1, 2}) {
        worker.start("test", [&] {
            while (worker.sleepFor(1h))
                ++rounds;
        });
        // The thread may not be asleep yet; a wake lost at that point would leave the round
        // uncounted for an hour.
        worker.wake();
        EXPECT_TRUE(waitUntil([&] { return rounds == expected; }));
        worker.stop();
        EXPECT_FALSE(worker.isRunning());
    }
}

TEST(XmlText, TinyXmlIsHandedOnlyWellFormedUtf8)
{
    const struct {
        QByteArray bytes;
        bool readable;
    } cases[] = {
        {QByteArray::fromHex("3c613ef3"), false}, // ends inside a character
        {QByteArray("<a b=\"\xF3"), false},
        {QByteArray("<a b=\"\xE2\x82\"/>"), false},     // a character cut short before the quote
        {QByteArray("<a>\xC0\xAF</a>"), false},         // an overlong slash
        {QByteArray("<a>\xED\xA0\x80</a>"), false},     // a surrogate
        {QByteArray("<a>\xF4\x90\x80\x80</a>"), false}, // above U+10FFFF
        {QByteArray("<a>\x80</a>"), false},
        {QByteArray("<a/>\0<b/>", 9), false},
        {QByteArray("<a b=\"\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x93\xB7\"/>"), true},
        {QByteArray("\xEF\xBB\xBF<a/>"), true},
        {QByteArray(), true},
    };
    for (const auto& [bytes, readable] : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(XmlText::isReadable(bytes), readable);
        TiXmlDocument document;
        const bool parsed = XmlText::parse(bytes, document);
        // Readable bytes need not parse, but whatever parses must have been readable.
        EXPECT_TRUE(!parsed || readable);
        EXPECT_EQ(document.FirstChild() != nullptr, parsed) << "a refused text leaves nothing behind";
    }

    TiXmlDocument document;
    // Both "\r\n" and a lone "\r" must arrive as a single "\n".
    ASSERT_TRUE(XmlText::parse("<a b=\"\xC3\xA9\" c=\"x\r\ny\rz\"/>", document));
    EXPECT_STREQ(document.RootElement()->Attribute("b"), "\xC3\xA9");
    EXPECT_STREQ(document.RootElement()->Attribute("c"), "x\ny\nz") << "line ends as in TinyXML's own files";
}
