#include "OwnMounts.h"

#include "Helper.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <sstream>

namespace {

constexpr char kMarker[] = "TALVO_TEST_OWN_MOUNTS";

// Maps this user to root in the new user namespace, so that the program keeps its privileges as it starts.
const QStringList kWrapper{"unshare", "--map-root-user", "--mount"};

// Far beyond what a test of this kind takes, so that only one that hangs meets it, and within the test's own limit.
constexpr std::chrono::seconds kLimit{150};

} // namespace

bool hasOwnMounts()
{
    return qEnvironmentVariableIsSet(kMarker);
}

std::optional<OwnMountsRun> runWithOwnMounts()
{
    if (!runHelper(kWrapper + QStringList{"true"}).succeeded())
        return std::nullopt;

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    HelperOptions options;
    options.environment.insert(kMarker, "1");
    options.limit = kLimit;
    const HelperRun second =
        runHelper(kWrapper
                      + QStringList{QCoreApplication::applicationFilePath(),
                                    QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())},
                  options);
    OwnMountsRun run;
    run.output = second.output;
    if (!second.succeeded())
        run.output += (std::ostringstream() << second).str().c_str();
    // A filter that matches no test passes too.
    run.passed = second.succeeded() && second.output.contains("[       OK ] ");
    return run;
}
