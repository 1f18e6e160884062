#include "OwnMounts.h"
#include "OwnNetwork.h"
#include "PrivateDisplay.h"
#include "TestHome.h"

#include <QApplication>
#include <gmock/gmock.h>

#include <optional>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    testing::UnitTest::GetInstance()->listeners().Append(new TestHome); // which the listeners own
    std::optional<PrivateDisplay> display;
    if (!hasOwnMounts()) // else it is a test run again, which keeps the display and the network of its first run
        enterOwnNetwork([&display] { display.emplace(); });
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
