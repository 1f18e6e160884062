/*
 * Runs tests that need Qt's core but no windows; merely listing them does not enter a network of
 * their own.
 */
#include "OwnNetwork.h"
#include "TestHome.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TestHome); // which the listeners own
    if (!GTEST_FLAG_GET(list_tests))
        enterOwnNetwork();
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
