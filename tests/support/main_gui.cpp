#include "OwnNetwork.h"
#include "PrivateDisplay.h"
#include "TestHome.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const TestHome home;
    const PrivateDisplay display;
    enterOwnNetwork(WithDisplay::Yes);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
