// The spinner that a configuration page waits behind.
#include "CLoadingWidget.h"
#include "CStyleManager.h"
#include "FancyMessageBox.h"
#include "records/client/Messages.h"

#include <QtWidgets>
#include <gtest/gtest.h>

namespace {

// The label is looked up by object name at any depth and comes back null under another name; both
// tests use the result at once, so the name must match the page's.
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
    // The line edit is in no layout and sits at the page's top left, so (5, 5) lies on it; another
    // widget found there means that it is covered.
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

    page.UpdateDeviceUpgradeProgress("10.0.0.7", 50, UpgradeStep::Upgrading);
    // A step of 7 is not taken up: the bar stays at 50 instead of moving to 70.
    page.UpdateDeviceUpgradeProgress("10.0.0.7", 70, 7);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 50);
    EXPECT_FALSE(spinnerOf(page)->isVisible());

    page.UpdateDeviceUpgradeProgress("10.0.0.7", 0, UpgradeStep::Failed);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(FancyMessageBox::Instance()->text(), "Device:10.0.0.7 Upgrade Failed");
    // The failure ended the upgrade view, so disabling the page brings the spinner back.
    page.setEnabled(false);
    EXPECT_TRUE(spinnerOf(page)->isVisible());
}

} // namespace
