#include "CAppVersionInfo.h"
#include "CBackupWidget.h"
#include "Interaction.h"
#include "LogDatabase.h"
#include "LoggedIn.h"
#include "clips/Framings.h"

#include <QLineEdit>
#include <QScopeGuard>

using namespace testing;

namespace {

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class BackupTest : public LoggedIn {
protected:
    // Answers what the operator is told, once the page is free again.
    QStringList press(const QString& button, const QMap<QString, QString>& fields)
    {
        CBackupWidget page(nullptr);
        for (auto field = fields.begin(); field != fields.end(); ++field)
            child<QLineEdit>(page, field.key())->setText(field.value());
        Toasts toasts;
        clickButton(page, button);
        EXPECT_TRUE(waitUntil([&] { return page.isEnabled(); }));
        return toasts.take();
    }

    QStringList backUp(const QString& target) { return press("Backup", {{"lineEditBackupPath", target}}); }

    QStringList convert(const QString& file, const QString& target)
    {
        return press("H264 to avi Convert", {{"lineEditH264File", file}, {"lineEditAviFolder", target}});
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(BackupTest, CopiesSettingsMapsAndTheOpenLog)
{
    const QDir user(logic->userFolder());
    ASSERT_TRUE(user.mkpath("maps"));
    for (const char* name : {"map.xml", "notes.txt", "maps/yard.png"})
        writeFile(user.filePath(name), name);
    writeFile(folder.filePath("map.xml"), "older");
    writeFile(folder.filePath("logs.db"), "older");
    ASSERT_TRUE(waitUntil([] { return !logged(LogOperation::Login).isEmpty(); }));

    EXPECT_THAT(backUp(folder.path()), ElementsAre("Backup data succeed"));
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                IsSubsetOf({"config.ini", "logs.db", "map.xml", "maps"}));
    EXPECT_EQ(contentsOf(folder.filePath("map.xml")), "map.xml");
    EXPECT_EQ(contentsOf(folder.filePath("maps/yard.png")), "maps/yard.png");

    int records = 0;
    LogDatabase("copy", folder.filePath("logs.db"))
        .select(
            {LogType::Operation, QDate(2000, 1, 1).startOfDay(), QDate(2100, 1, 1).startOfDay(), {}}, [] {},
            [&](int, const Halden_LogInfo&) { ++records; });
    EXPECT_EQ(records, 1);
}

TEST_F(BackupTest, ReportsWhatItCouldNotDoAndKeepsItsSource)
{
    const QDir user(logic->userFolder());
    writeFile(user.filePath("map.xml"), "map");
    ASSERT_TRUE(QFile::link(user.path(), folder.filePath("same")));
    ASSERT_TRUE(QDir(folder.path()).mkpath("blocked/map.xml"));

    const std::pair<QString, const char*> cases[] = {
        {"", "please select file path"},
        {folder.filePath("missing"), "please select file path"},
        {folder.filePath("it's"), "path name can't contains American single quotes!"},
        {folder.filePath("same"), "Backup data failed"},
        {folder.filePath("blocked"), "Backup data failed"},
    };
    for (const auto& [target, notice] : cases)
        EXPECT_THAT(backUp(target), ElementsAre(notice)) << target.toStdString();
    EXPECT_EQ(contentsOf(user.filePath("map.xml")), "map");
}

TEST_F(BackupTest, RecoveryQuitsOnlyOnceItsProgramRuns)
{
    const QString version = CAppVersionInfo::Instance()->versionInfo().version;
    const auto restore = qScopeGuard([usual = Paths::programFolder()] { Paths::setProgramFolder(usual); });
    Paths::setProgramFolder(folder.path());
    const auto recover = [&](const QString& answer) {
        const Answering answering(answer);
        return press("Recovery", {{"lineEditRecoveryPath", folder.path()}});
    };
    EXPECT_THAT(recover("No"), IsEmpty());
    EXPECT_THAT(recover("Yes"), ElementsAre("The recovery program could not be started"));

    writeFile(folder.filePath("Pallux"), "#!/bin/sh\nprintf '%s|' \"$@\" >\"$1/arguments\"\n");
    QFile::setPermissions(folder.filePath("Pallux"), QFile::ReadOwner | QFile::ExeOwner);
    QTimer::singleShot(0, [&] { recover("Yes"); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    const QString arguments = QStringList{folder.path(), logic->userFolder(), version, {}}.join('|');
    EXPECT_TRUE(waitUntil([&] { return contentsOf(folder.filePath("arguments")) == arguments; }));
}

TEST_F(BackupTest, ConvertsARecordingThatFfmpegDecodes)
{
    const clips::Folder recordings;
    const clips::Clip clip = clips::encode();
    const QString file = QString::fromStdString(recordings.write("gate.1.h264", clips::framed(clip)));
    const QString noVideo = QString::fromStdString(recordings.write("empty.h264", {}));

    EXPECT_THAT(convert("/rec/clip.H264", folder.path()), ElementsAre("Please select record file format in h264"));
    EXPECT_THAT(convert(file, {}), ElementsAre("please select file path"));
    EXPECT_THAT(convert(file, folder.filePath("missing")), ElementsAre("Directory does not exist"));
    EXPECT_THAT(convert(noVideo, folder.path()), ElementsAre("Convert failed"));

    EXPECT_THAT(convert(file, folder.path()), IsEmpty());
    EXPECT_EQ(clips::pictureSumsOf(folder.filePath("gate.1.avi").toStdString()), clip.pictureSums());
}

TEST_F(BackupTest, QuittingStopsARunningConversionAndLeavesNoFile)
{
    const clips::Folder recordings;
    const QString file = QString::fromStdString(recordings.write("long.1.h264", clips::framed(clips::encode())));
    ASSERT_TRUE(QFile(file).resize(qint64{16} << 30)); // hours of recording, sparse on the disk
    const auto contents = [&] {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    {
        CBackupWidget page(nullptr);
        child<QLineEdit>(page, "lineEditH264File")->setText(file);
        child<QLineEdit>(page, "lineEditAviFolder")->setText(folder.path());
        clickButton(page, "H264 to avi Convert");
        ASSERT_TRUE(waitUntil([&] { return !contents().isEmpty(); })); // its draft
    }                                                                  // as when the program ends
    EXPECT_THAT(contents(), IsEmpty());
}
