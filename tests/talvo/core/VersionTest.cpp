#include "CAppVersionInfo.h"
#include "LoggedIn.h"

namespace {

struct Version : LoggedIn {
    void SetUp() override
    {
        LoggedIn::SetUp();
        m_programFolder = Paths::programFolder();
        Paths::setProgramFolder(Paths::home());
    }

    void TearDown() override
    {
        LoggedIn::TearDown();
        Paths::setProgramFolder(m_programFolder);
    }

private:
    QString m_programFolder;
};

TEST_F(Version, BothProgramsAreReadFromTheFile)
{
    writeFile(Paths::inProgramFolder("version.txt"),
              "[info]\nversion=V3.0.5.7.1\nreleasedate=20170525\nwhatsnew=Faster, smaller\nupdatable=true\n"
              "[CronvidInfo]\nversion=V3.0.5\nreleasedate=May\n");
    const sVersionInfo& client = CAppVersionInfo::Instance()->versionInfo();
    EXPECT_THAT(client.versionNumbers, testing::ElementsAre(3, 0, 5, 7, 1));
    EXPECT_EQ(client.releaseDate.date(), QDate(2017, 5, 25));
    EXPECT_EQ(client.whatsNew, "Faster, smaller");
    EXPECT_TRUE(client.updatable);

    const sVersionInfo& recorder = CAppVersionInfo::Instance()->cronvidVersionInfo();
    EXPECT_THAT(recorder.versionNumbers, testing::Each(0));
    EXPECT_FALSE(recorder.releaseDate.isValid());
}

TEST_F(Version, WithoutAFileOrAnOfferNothingIsStarted)
{
    CAppVersionInfo* version = CAppVersionInfo::Instance();
    EXPECT_FALSE(version->hasVersionInfo());
    EXPECT_FALSE(version->checkUpgrader());
    EXPECT_FALSE(version->startUpdateApp());
    EXPECT_FALSE(QFile::exists(Paths::inHome("updates")));
}

} // namespace
