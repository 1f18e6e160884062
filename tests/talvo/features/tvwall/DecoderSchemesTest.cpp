/*
 * Checks how CXmlDecoderPreProgramManager keeps decoder schemes in an XML document: what it
 * writes, what it reads back and what it makes of damaged input. The file tests load a path and
 * compare the result code, the schemes that were kept and the ids handed out next. A load also
 * sets the path that saveFile and DelPreProgram write to, even when there is no file yet, so it
 * has to come before them. After a load that met damage, the next save first keeps the old file
 * beside the new one.
 */
#include "DecoderSchemes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

struct DecoderSchemesTest : testing::Test {
    void write(const QByteArray& text) const
    {
        // WriteOnly truncates, so each call replaces the whole file. The QFile closes as it goes
        // out of scope, before a test loads the path.
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(text);
    }

    QByteArray read(const QString& name) const
    {
        QFile file(name);
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList names() const
    {
        QStringList found;
        for (const auto& [id, scheme] : schemes.GetPreProgramMap())
            found << QStringLiteral("%1:%2").arg(id).arg(scheme->name);
        return found;
    }

    // Declared before path, which is initialised from it. The folder and the files in it are
    // removed with the fixture.
    QTemporaryDir folder;
    QString path = folder.filePath("DecoderXml.xml");
    CXmlDecoderPreProgramManager schemes;
};

TEST_F(DecoderSchemesTest, SchemesAndTheirWindowsComeBackAsTheyWereSaved)
{
    EXPECT_EQ(schemes.saveFile(), CXmlDecoderPreProgramManager::InvalidArgument) << "no file known yet";
    // The failing load still records the path, and the saveFile further down relies on that.
    EXPECT_EQ(schemes.loadFile(path), CXmlDecoderPreProgramManager::XmlFailed) << "the first start has no file";

    PREPROGRAM* hall = schemes.AddPreProgram(QString::fromUtf8("Hall \"<&>\" é"));
    hall->used = true;
    auto window = [](long device, QRect rect) {
        auto record = std::make_unique<DECODER_WND>();
        record->devID = device;
        record->name = QStringLiteral("Decoder %1").arg(device);
        record->rect = rect;
        return record;
    };
    // Edges are stored as left, top, right and bottom, and the right of a QRect is left + width -
    // 1: here -5 + 100 - 1 = 94, with a bottom of 20 + 80 - 1 = 99.
    hall->wndList.push_back(window(7, QRect(QPoint(-5, 20), QSize(100, 80))));
    hall->wndList.push_back(window(8, QRect()));              // null: not written
    hall->wndList.push_back(window(-1, QRect(0, 0, 10, 10))); // no device: not written
    schemes.AddPreProgram("Lobby");
    ASSERT_EQ(schemes.saveFile(), CXmlDecoderPreProgramManager::Success);

    CXmlDecoderPreProgramManager again;
    ASSERT_EQ(again.loadFile(path), CXmlDecoderPreProgramManager::Success);
    ASSERT_EQ(again.GetPreProgramMap().size(), 2U);
    const PREPROGRAM* loaded = again.GetPreProgram(1);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->name, hall->name);
    EXPECT_TRUE(loaded->used);
    ASSERT_EQ(loaded->wndList.size(), 1U);
    EXPECT_EQ(loaded->wndList[0]->devID, 7);
    EXPECT_EQ(loaded->wndList[0]->rect, QRect(-5, 20, 100, 80)) << "a negative edge reads back unchanged";
    EXPECT_FALSE(again.GetPreProgram("Lobby")->used);
    // The ids go on above 1 and 2. Each of these two calls adds a scheme, so the second one makes
    // the third Lobby, and its name is numbered to keep it apart.
    EXPECT_EQ(again.AddPreProgram("Lobby")->id, 3);
    EXPECT_EQ(again.AddPreProgram("Lobby")->name, "Lobby 2");
}

TEST_F(DecoderSchemesTest, AFileIsReadUpToItsFirstFault)
{
    // One file and what a load must make of it: schemes lists the id and name of those that were
    // kept, in map order, and nextIndex is the counter after the load.
    struct Case {
        const char* name;
        QByteArray file;
        int result;
        QStringList schemes;
        int nextIndex;
    };
    // Where a case has a fault, first placed before it shows that what was already read is kept,
    // and last placed after it shows whether reading went on.
    const QByteArray first = R"(<PROGRAM id="1" name="A" used="0"/>)";
    const QByteArray last = R"(<PROGRAM id="2" name="B" used="0"/>)";
    // The faults fall into two kinds. A missing number or text ends the reading and drops the
    // scheme it is in, but the ids stay counted: with 5 dropped and 9 never loaded, the next id is
    // 10. A number out of range gives Damaged and does not stop the reading. Many of the large
    // values would turn into a plausible int if they were cut to 32 bits: 4294967297 - 2^32 = 1
    // would collide with the first scheme, and 4294967396 - 2^32 = 100 would pass as an edge.
    const Case cases[] = {
        {"only the global element", R"(<PPRPROGRAM><GLOBAL index="7"/></PPRPROGRAM>)", 0, {}, 1},
        {"two schemes and an index",
         R"(<PPRPROGRAM>)" + first + last + R"(<GLOBAL index="3"/></PPRPROGRAM>)",
         0,
         {"1:A", "2:B"},
         3},
        {"an unnamed scheme ends the list",
         R"(<PPRPROGRAM>)" + first + R"(<PROGRAM id="5" name="" used="1"/>)" + last + "</PPRPROGRAM>",
         0,
         {"1:A"},
         2},
        {"a scheme without its mark, whose ids stay taken with those after it",
         R"(<PPRPROGRAM>)" + first + R"(<PROGRAM id="5" name="C"/><PROGRAM id="9" name="D" used="0"/></PPRPROGRAM>)",
         CXmlDecoderPreProgramManager::MissingNumber,
         {"1:A"},
         10},
        {"a window without its bottom",
         R"(<PPRPROGRAM>)" + first
             + R"(<PROGRAM id="4" name="C" used="0"><WND devID="3" name="d" left="0" top="0" right="9"/></PROGRAM>)"
               "</PPRPROGRAM>",
         CXmlDecoderPreProgramManager::MissingNumber,
         {"1:A"},
         5},
        {"an id at which the counter would run over",
         R"(<PPRPROGRAM><PROGRAM id="1" name="Day" used="1"/><PROGRAM id="2147483647" name="Night" used="0"/>)"
         R"(</PPRPROGRAM>)",
         CXmlDecoderPreProgramManager::Damaged,
         {"1:Day"},
         2},
        {"an index at which it would run over",
         R"(<PPRPROGRAM>)" + first + last + R"(<GLOBAL index="2147483647"/></PPRPROGRAM>)",
         CXmlDecoderPreProgramManager::Damaged,
         {"1:A", "2:B"},
         3},
        {"a negative index",
         R"(<PPRPROGRAM><PROGRAM id="-7" name="A" used="0"/><GLOBAL index="-3"/></PPRPROGRAM>)",
         CXmlDecoderPreProgramManager::Damaged,
         {"-7:A"},
         1},
        {"an edge far beyond the wall",
         R"(<PPRPROGRAM><PROGRAM id="1" name="A" used="0">)"
         R"(<WND devID="3" name="d" left="-2147483648" top="0" right="2147483647" bottom="9"/></PROGRAM>)"
             + last + "</PPRPROGRAM>",
         CXmlDecoderPreProgramManager::Damaged,
         {"1:A", "2:B"},
         3},
        {"an id that wraps onto another at 2^32",
         R"(<PPRPROGRAM>)" + first + R"(<PROGRAM id="4294967297" name="Wrapped" used="0"/></PPRPROGRAM>)",
         CXmlDecoderPreProgramManager::Damaged,
         {"1:A"},
         2},
        {"an id just past the ints",
         R"(<PPRPROGRAM>)" + first + R"(<PROGRAM id="2147483648" name="B" used="0"/>)" + last + "</PPRPROGRAM>",
         CXmlDecoderPreProgramManager::Damaged,
         {"1:A", "2:B"},
         3},
        {"an id of twenty digits",
         R"(<PPRPROGRAM><PROGRAM id="99999999999999999999" name="B" used="0"/>)" + last + "</PPRPROGRAM>",
         CXmlDecoderPreProgramManager::Damaged,
         {"2:B"},
         3},
        {"an id below the ints, which would wrap to 1",
         R"(<PPRPROGRAM><PROGRAM id="-4294967295" name="B" used="0"/>)" + last + "</PPRPROGRAM>",
         CXmlDecoderPreProgramManager::Damaged,
         {"2:B"},
         3},
        {"a mark beyond the ints, which would wrap to 0, sets its scheme aside as an id there does",
         R"(<PPRPROGRAM><PROGRAM id="1" name="A" used="4294967296"/>)" + last + "</PPRPROGRAM>",
         CXmlDecoderPreProgramManager::Damaged,
         {"2:B"},
         3},
        {"an edge that would wrap to 100",
         R"(<PPRPROGRAM><PROGRAM id="1" name="A" used="0">)"
         R"(<WND devID="3" name="d" left="0" top="0" right="4294967396" bottom="9"/></PROGRAM></PPRPROGRAM>)",
         CXmlDecoderPreProgramManager::Damaged,
         {"1:A"},
         2},
        {"an index that would wrap to 3",
         R"(<PPRPROGRAM>)" + first + last + R"(<GLOBAL index="4294967299"/></PPRPROGRAM>)",
         CXmlDecoderPreProgramManager::Damaged,
         {"1:A", "2:B"},
         3},
        {"ends inside a character", QByteArray::fromHex("3c613ef3"), CXmlDecoderPreProgramManager::XmlFailed, {}, 1},
        {"ends inside a character in a value", "<PPRPROGRAM b=\"\xF3", CXmlDecoderPreProgramManager::XmlFailed, {}, 1},
        {"a window without its decoder",
         R"(<PPRPROGRAM>)" + first
             + R"(<PROGRAM id="4" name="C" used="0"><WND name="d" left="0" top="0" right="9" bottom="9"/>)"
               "</PROGRAM></PPRPROGRAM>",
         CXmlDecoderPreProgramManager::MissingText,
         {"1:A"},
         5},
        {"an index below the ids in use",
         R"(<PPRPROGRAM>)" + last + R"(<GLOBAL index="1"/></PPRPROGRAM>)",
         0,
         {"2:B"},
         3},
        {"no root", "<OTHER/>", CXmlDecoderPreProgramManager::NoRoot, {}, 1},
        {"not XML", "<PPRPROGRAM>", CXmlDecoderPreProgramManager::XmlFailed, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.file);
        // A new manager for each case, so that no scheme or counter carries over.
        CXmlDecoderPreProgramManager manager;
        EXPECT_EQ(manager.loadFile(path), c.result);
        QStringList found;
        for (const auto& [id, scheme] : manager.GetPreProgramMap())
            found << QStringLiteral("%1:%2").arg(id).arg(scheme->name);
        EXPECT_EQ(found, c.schemes);
        EXPECT_EQ(manager.nextIndex(), c.nextIndex) << "ids are handed out above every id in use";
    }
}

TEST_F(DecoderSchemesTest, NoNumberOfADamagedFileRunsOverOrTakesAnIdInUse)
{
    // Taken as they stand, top and bottom give a height of 20 + 2147483648 + 1 = 2147483669, past
    // the largest int, 2147483647. The window is kept all the same, so an edge has to be drawn in
    // for the height to read as positive.
    write(R"(<PPRPROGRAM><PROGRAM id="1" name="Day" used="1"><WND devID="3" name="d" left="10" top="-2147483648")"
          R"( right="2147483647" bottom="20"/></PROGRAM><PROGRAM id="2147483647" name="Night" used="0"/>)"
          R"(<PROGRAM id="2147483646" name="Dusk" used="0"/></PPRPROGRAM>)");
    EXPECT_EQ(schemes.loadFile(path), CXmlDecoderPreProgramManager::Damaged);
    PREPROGRAM* day = schemes.GetPreProgram(1);
    ASSERT_TRUE(day);
    const QRect rect = day->wndList.at(0)->rect;
    EXPECT_EQ(rect.left(), 10);
    EXPECT_GT(rect.width(), 2000);
    EXPECT_LT(rect.top(), -1000);
    EXPECT_GT(rect.height(), 1000);
    EXPECT_GT(rect.center().x(), 0) << "nothing runs over";

    // Night is set aside because 2147483647 + 1 would overflow the counter. Dusk, one lower, still
    // loads and takes the counter to its end.
    EXPECT_EQ(names(), QStringList({"1:Day", "2147483646:Dusk"}));
    EXPECT_EQ(schemes.AddPreProgram("Evening")->id, 2) << "no id is left above those in use: the lowest free one";
    EXPECT_EQ(schemes.AddPreProgram("Evening")->id, 3);
    EXPECT_EQ(day->name, "Day");

    write(R"(<PPRPROGRAM><PROGRAM id="1" name="Day" used="1"/><PROGRAM id="2147483647" name="Night" used="0"/>)"
          R"(</PPRPROGRAM>)");
    schemes.loadFile(path);
    // Fetched again because the load has replaced the schemes: Evening held id 2 before, and now 2
    // is free for Night.
    day = schemes.GetPreProgram(1);
    const PREPROGRAM* added = schemes.AddPreProgram("Night");
    ASSERT_TRUE(added);
    EXPECT_EQ(added->id, 2);
    EXPECT_EQ(day->name, "Day") << "the scheme in use is neither replaced nor freed";
    ASSERT_EQ(schemes.saveFile(), CXmlDecoderPreProgramManager::Success);
    EXPECT_THAT(read(path + ".bak").toStdString(), testing::HasSubstr("2147483647"));
}

TEST_F(DecoderSchemesTest, ACounterAtItsEndIsWrittenSoThatTheFileReadsBackWhole)
{
    write(R"(<PPRPROGRAM><PROGRAM id="1" name="Day" used="1"/><PROGRAM id="2147483646" name="Dusk" used="0"/>)"
          R"(</PPRPROGRAM>)");
    // Dusk leaves the counter at 2147483647. Written like that, the index would make the next load
    // answer Damaged, as a case in the table above shows, so the save has to write a value that a
    // load accepts.
    ASSERT_EQ(schemes.loadFile(path), CXmlDecoderPreProgramManager::Success);
    EXPECT_EQ(schemes.AddPreProgram("Evening")->id, 2);
    ASSERT_EQ(schemes.saveFile(), CXmlDecoderPreProgramManager::Success);

    CXmlDecoderPreProgramManager again;
    ASSERT_EQ(again.loadFile(path), CXmlDecoderPreProgramManager::Success) << read(path).toStdString();
    EXPECT_EQ(again.AddPreProgram("Night")->id, 3);
}

TEST_F(DecoderSchemesTest, ADamagedFileIsKeptBesideTheNextSave)
{
    const QByteArray damaged = R"(<PPRPROGRAM><PROGRAM id="1" name="A" used="1"/><PROGRAM id="2" name="B"/>)"
                               R"(<PROGRAM id="3" name="C" used="0"/></PPRPROGRAM>)";
    // B lacks its mark, so neither B nor C is loaded and a save would lose them both. That is why
    // the first save after such a load keeps the old bytes as .bak.
    write(damaged);
    EXPECT_EQ(schemes.loadFile(path), CXmlDecoderPreProgramManager::MissingNumber);
    EXPECT_EQ(names(), QStringList{"1:A"});
    ASSERT_EQ(schemes.saveFile(), CXmlDecoderPreProgramManager::Success);
    EXPECT_EQ(read(path + ".bak"), damaged);
    EXPECT_THAT(read(path).toStdString(), testing::HasSubstr(R"(name="A")"));

    ASSERT_EQ(schemes.saveFile(), CXmlDecoderPreProgramManager::Success);
    EXPECT_EQ(read(path + ".bak"), damaged) << "only the damaged file is kept, once";

    // The id would wrap to 1. This second damaged file finds .bak taken and goes to .bak.1, so
    // neither copy overwrites the other.
    const QByteArray wrapping = R"(<PPRPROGRAM><PROGRAM id="4294967297" name="B" used="0"/></PPRPROGRAM>)";
    write(wrapping);
    EXPECT_EQ(schemes.loadFile(path), CXmlDecoderPreProgramManager::Damaged);
    ASSERT_EQ(schemes.saveFile(), CXmlDecoderPreProgramManager::Success);
    EXPECT_EQ(read(path + ".bak"), damaged) << "the earlier one is kept";
    EXPECT_EQ(read(path + ".bak.1"), wrapping);
}

TEST_F(DecoderSchemesTest, DeletingWritesTheFileAndFreesNoId)
{
    // There is no file to read. The call gives the manager the path, which DelPreProgram then
    // writes to without a saveFile.
    schemes.loadFile(path);
    const int first = schemes.AddPreProgram("A")->id;
    const int second = schemes.AddPreProgram("B")->id;
    EXPECT_FALSE(schemes.DelPreProgram(99));
    EXPECT_FALSE(QFile::exists(path)) << "nothing deleted, nothing written";
    EXPECT_TRUE(schemes.DelPreProgram(second));
    EXPECT_EQ(names(), QStringList{QStringLiteral("%1:A").arg(first)});
    // The counter is stored as 3 although 1 is the highest id left, so the deleted id 2 is not
    // given out again.
    EXPECT_THAT(read(path).toStdString(), testing::HasSubstr(R"(<GLOBAL index="3")"));
    EXPECT_EQ(schemes.AddPreProgram("C")->id, 3);
}

TEST_F(DecoderSchemesTest, TextFormsReadAndWriteTheSameDocument)
{
    EXPECT_EQ(schemes.formStream(nullptr), CXmlDecoderPreProgramManager::InvalidArgument);
    EXPECT_EQ(schemes.errorText(), "Invalid Param");
    EXPECT_EQ(schemes.formStream("<PPRPROGRAM"), CXmlDecoderPreProgramManager::XmlFailed);
    EXPECT_EQ(schemes.formStream(R"(<PPRPROGRAM><PROGRAM id="4" name="D" used="0"/></PPRPROGRAM>)"), 0);
    // Sixteen bytes cannot hold the document. toStream answers with XmlFailed, the same code as
    // for a text that cannot be parsed, and errorText names the step that failed.
    char small[16];
    int length = 0;
    EXPECT_EQ(schemes.toStream(small, sizeof small, length), CXmlDecoderPreProgramManager::XmlFailed);
    EXPECT_EQ(schemes.errorText(), "Document to String Failed");
    char buffer[1024];
    ASSERT_EQ(schemes.toStream(buffer, sizeof buffer, length), 0);
    CXmlDecoderPreProgramManager copy;
    EXPECT_EQ(copy.formStream(buffer), 0);
    EXPECT_EQ(copy.GetPreProgram(4)->name, "D");
    // length counts the bytes without the terminating zero.
    EXPECT_EQ(int(strlen(buffer)), length);
}

} // namespace
