// The spinner that a configuration page waits behind.
#include "CGlobalLogic.h"
#include "CLoadingWidget.h"
#include "CStyleManager.h"
#include "FancyMessageBox.h"

#include <QtWidgets>
#include <gtest/gtest.h>

namespace {

QLabel* spinnerOf(const QWidget& host)
{
    return host.findChild<QLabel*>("PageDisabledForwordPic");
}

TEST(LoadingPage, SpinsOverItsContentOnlyWhileItWaitsInView)
{
    CStyleManager::loadStyles();
    CLoadingWidget page;
    auto* content = new QLineEdit(&page);
    const QMovie* movie = spinnerOf(page)->movie();
    ASSERT_TRUE(movie);
    page.resize(400, 300);
    page.show();
    EXPECT_EQ(movie->state(), QMovie::Running);
    EXPECT_NE(page.childAt(5, 5), content);

    emit page.hideLoading();
    EXPECT_EQ(movie->state(), QMovie::NotRunning);
    EXPECT_EQ(page.childAt(5, 5), content);

    page.setEnabled(false);
    EXPECT_EQ(movie->state(), QMovie::Running);
    page.hide();
    EXPECT_EQ(movie->state(), QMovie::NotRunning);
}

TEST(LoadingPage, ShowsAnUpgradeInPlaceOfTheSpinner)
{
    CLoadingWidget page;
    page.show();
    const auto* bar = page.findChild<QProgressBar*>();

    page.UpdateDeviceUpgradeProgress(1, 0, 0, 50, UpgradeStep::Upgrading, 0);
    page.UpdateDeviceUpgradeProgress(1, 0, 0, 70, 7, 0);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 50);
    EXPECT_FALSE(spinnerOf(page)->isVisible());

    page.UpdateDeviceUpgradeProgress(1, 0, 0, 0, UpgradeStep::Failed, 0);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(FancyMessageBox::Instance()->text(), "Device: Upgrade Failed");
    page.setEnabled(false);
    EXPECT_TRUE(spinnerOf(page)->isVisible());
    CGlobalLogic::Uninstance();
}

} // namespace
