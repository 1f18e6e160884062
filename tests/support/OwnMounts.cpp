#include "OwnMounts.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

constexpr char kMarker[] = "TALVO_TEST_OWN_MOUNTS";

// Maps this user to root in the new user namespace, so that the program keeps its privileges as it starts.
const QStringList kWrapper{"unshare", "--map-root-user", "--mount"};

// Far beyond what a test of this kind takes, so that only one that hangs meets it.
constexpr int kLimitMs = 240'000;

} // namespace

bool hasOwnMounts()
{
    return qEnvironmentVariableIsSet(kMarker);
}

std::optional<OwnMountsRun> runWithOwnMounts()
{
    if (QProcess::execute(kWrapper.first(), kWrapper.mid(1) << "true") != 0)
        return std::nullopt;

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kMarker, "1");
    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(kWrapper.first(), kWrapper.mid(1)
                                       << QCoreApplication::applicationFilePath()
                                       << QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name()));
    OwnMountsRun run;
    const bool ended = second.waitForFinished(kLimitMs) && second.exitStatus() == QProcess::NormalExit;
    run.output = second.readAll();
    // A filter that matches no test passes too.
    run.passed = ended && second.exitCode() == 0 && run.output.contains("[       OK ] ");
    return run;
}
