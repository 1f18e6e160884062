/*
 * Runs MapDocument against a temporary user folder and judges it by return values, the refused
 * signal and what lies on disk: map.xml and the pictures copied into maps. The fixture gives the
 * document a function that returns the folder and gathers reported problems in a vector, which
 * tests compare or empty as they go. In each test load comes before the first change, because a
 * document whose load failed refuses to add maps.
 */
#include "MapDocument.h"
#include "FullDisk.h"
#include "Waiting.h"

#include <QImage>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using Problem = MapDocument::Problem;
using testing::ElementsAre;

namespace {

// Device filter for load that accepts whatever id it is given, so no camera is dropped because of
// its device.
bool anyDevice(long)
{
    return true;
}

struct MapDocumentTest : testing::Test {
    void SetUp() override
    {
        QImage image(8, 8, QImage::Format_Mono);
        image.fill(0);
        ASSERT_TRUE(image.save(picture));
        ASSERT_TRUE(QDir().mkpath(folder));
        QObject::connect(&document, &MapDocument::refused, [this](Problem problem) { problems.push_back(problem); });
    }

    void writeFile(const QByteArray& text) const
    {
        QFile file(folder + "/map.xml");
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(text);
    }

    // A map.xml that cannot be opened reads as empty, so the result does not tell a missing file
    // from an empty one.
    QByteArray readFile() const
    {
        QFile file(folder + "/map.xml");
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    // QDir sorts by name unless told otherwise, which lets the tests compare with a fixed order.
    QStringList pictures() const { return QDir(folder + "/maps").entryList(QDir::Files); }

    QTemporaryDir root;
    // Built from root, which must therefore be declared first.
    QString folder = root.filePath("user");
    QString picture = root.filePath("plan.png");
    MapDocument document{[this] { return folder; }};
    std::vector<Problem> problems;
};

TEST_F(MapDocumentTest, EverythingSurvivesARestartAndARenamedUser)
{
    // No map.xml exists yet and that is a valid start, whereas a map.xml of zero bytes is refused
    // in a later test.
    ASSERT_TRUE(document.load(anyDevice));
    const QString name = QString::fromUtf8("Entrée \"<&#x>\"");
    EXPECT_EQ(document.addMap({}, picture, name, {}), "1");
    EXPECT_EQ(document.addMap("1", picture, "Cellar", {30, 40}), "2");
    EXPECT_TRUE(document.placeCamera("2", "7_3", {5, 6}));
    EXPECT_FALSE(document.placeCamera("1", "7_3", {})) << "a channel stands on one map";
    // The second load below accepts device 7 alone, so this camera of device 8 is gone then and
    // the cellar keeps one child.
    EXPECT_TRUE(document.placeCamera("2", "8_0", {}));
    EXPECT_TRUE(document.moveMarker("2", "7_3", {-40, 25}));

    ASSERT_TRUE(QDir().rename(folder, root.filePath("renamed")));
    MapDocument next([this] { return root.filePath("renamed"); });
    ASSERT_TRUE(next.load([](long deviceId) { return deviceId == 7; }));
    const MapNode& top = next.maps().at(0);
    const MapNode& cellar = top.children.at(0);
    EXPECT_EQ(top.name, name);
    EXPECT_EQ(cellar.position, QPoint(30, 40));
    EXPECT_TRUE(QFile::exists(next.picturePath(cellar.pictureName)));
    ASSERT_EQ(cellar.children.size(), 1U);
    EXPECT_EQ(cellar.children[0].position, QPoint(-40, 25));

    // Takes sub-map 2 and both picture files along. The next id is still 3, since ids of removed
    // maps are not given out again.
    EXPECT_TRUE(next.remove("1"));
    EXPECT_TRUE(QDir(root.filePath("renamed/maps")).isEmpty());
    EXPECT_EQ(next.addMap({}, picture, "Again", {}), "3");
}

TEST_F(MapDocumentTest, ARefusedMapLeavesNoTrace)
{
    document.load(anyDevice);
    document.addMap({}, picture, "Yard", {});
    document.addMap("1", picture, "Shed", {});
    const QByteArray before = readFile();

    // Both Yard and Shed are in use, yet the first is answered with NameTaken and the second with
    // BadPictureFile. The name ../out would put out.png beside maps instead of inside it, hence
    // the last check of the test.
    const struct {
        QString picture;
        QString name;
        Problem problem;
    } cases[] = {
        {picture, "Yard", Problem::NameTaken},
        {picture, "Shed", Problem::BadPictureFile},
        {picture, "../out", Problem::BadPictureFile},
        {root.filePath("none.png"), "A", Problem::BadPictureFile},
        {folder + "/map.xml", "B", Problem::BadPictureFile},
    };
    for (const auto& [source, name, problem] : cases) {
        EXPECT_EQ(document.addMap("1", source, name, {}), "");
        EXPECT_THAT(std::exchange(problems, {}), ElementsAre(problem)) << name.toStdString();
    }
    EXPECT_EQ(readFile(), before);
    EXPECT_THAT(pictures(), ElementsAre("Shed.png", "Yard.png"));
    EXPECT_FALSE(QFile::exists(folder + "/out.png"));
}

TEST_F(MapDocumentTest, ADamagedFileIsReportedAndNeverWritten)
{
    // The third text is well-formed but has no Maps element. A 0xF3 byte opens a four-byte UTF-8
    // sequence that is cut short here, and C0 AF is an overlong form that UTF-8 forbids.
    const QByteArray texts[] = {
        "",
        "<MapInfo><Maps><Map id=\"1\"",
        "<MapInfo><NextMap id=\"1\"/></MapInfo>",
        QByteArray::fromHex("3c613ef3"),
        "<a b=\"\xF3",
        "<MapInfo><Maps><Map id=\"1\" name=\"\xF3",
        "<MapInfo><Maps/><NextMap id=\"1\"/></MapInfo>\xF3",
        "<MapInfo><Maps><Map id=\"1\" name=\"\xC0\xAF\"/></Maps><NextMap id=\"2\"/></MapInfo>",
    };
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.toHex().toStdString());
        writeFile(text);
        EXPECT_FALSE(document.load(anyDevice));
        EXPECT_EQ(document.addMap({}, picture, "Yard", {}), "");
        // One report comes from load and one from addMap: the failed load leaves the document
        // closed to changes, so the damaged bytes are not overwritten.
        EXPECT_THAT(std::exchange(problems, {}), ElementsAre(Problem::Unreadable, Problem::Unreadable));
        EXPECT_EQ(readFile(), text);
    }
}

TEST_F(MapDocumentTest, AHandEditedFileCannotDeleteForeignPicturesOrRepeatIds)
{
    // Both image values lead to plan.png outside the user folder, one as an absolute path, one by
    // climbing two levels up from maps. NextMap lags behind the ids in use; Other is not counted
    // as a map, but its id 4 is still passed over, so the new map gets 5.
    writeFile(QStringLiteral(R"(<Any><Maps><Map id="1" name="a" image="%1"/><Map id="2" image="../../plan.png"/>
                                <Map id="3"/><Other id="4"/></Maps><NextMap id="3"/></Any>)")
                  .arg(picture)
                  .toUtf8());
    ASSERT_TRUE(document.load(anyDevice));
    EXPECT_EQ(document.maps().size(), 3U);
    EXPECT_TRUE(document.remove("1") && document.remove("2"));
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_EQ(document.addMap({}, picture, "New", {}), "5");
}

TEST_F(MapDocumentTest, AFullDiskLosesNothing)
{
    document.load(anyDevice);
    document.addMap({}, picture, "Yard", {});
    const QByteArray before = readFile();

    // The failed save must leave memory, map.xml and the picture as they were, so a picture
    // deleted before the file was stored would show up below.
    EXPECT_FALSE(onFullDisk([this] { return document.remove("1"); }));
    EXPECT_THAT(problems, ElementsAre(Problem::NotSaved));
    EXPECT_EQ(document.maps().size(), 1U);
    EXPECT_EQ(readFile(), before);
    EXPECT_THAT(pictures(), ElementsAre("Yard.png"));
}

} // namespace
