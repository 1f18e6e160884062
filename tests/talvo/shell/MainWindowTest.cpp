/*
 * Checks the main window as a whole: which pages a user may open, how closed pages come back, and
 * what closing the window takes along. SetUp() registers bare widgets as pages, so the tests
 * exercise rights, tabs and visibility without real page contents. Tests that need a particular
 * user call logInWith() before openWindow(); otherwise the admin is logged in. A separate test
 * without the fixture measures the icons of the skins.
 */
#include "CDesktopInfoTipWidget.h"
#include "CFuncWidgetManager.h"
#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "CMainTabBar.h"
#include "CModelManager.h"
#include "CStyleManager.h"
#include "CTalvoMainWidget.h"
#include "FunctionPages.h"
#include "Interaction.h"
#include "Waiting.h"

#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct MainWindowTest : testing::Test {
    void SetUp() override
    {
        CStyleManager::loadStyles();
        CModelManager::Instance();
        ASSERT_EQ(logic->userLogin("admin", "", AccountKind::Local, ""), 1);
        pages = CFuncWidgetManager::Instance();
        for (const FunctionPage& page : functionPages()) {
            // The map is left without a factory, so that a test can see that its button is not
            // offered.
            if (page.id != FW_EMAP)
                pages->registerPage(page.id, [] { return new QWidget; });
        }
    }

    void TearDown() override
    {
        // The window goes first, while the managers it works with still exist.
        window.reset();
        CFuncWidgetManager::Uninstance();
        CGlobalLogic::Uninstance();
        CModelManager::Uninstance();
    }

    // Each mask gives its own user name, for example 682 gives user682. The admin logs in again
    // first, because an earlier call leaves its own user in the session.
    void logInWith(int rights)
    {
        const QString name = QStringLiteral("user%1").arg(rights);
        ASSERT_EQ(logic->userLogin("admin", "", AccountKind::Local, ""), 1);
        ASSERT_GT(logic->addUser(name, "secret", rights), 0);
        ASSERT_EQ(logic->userLogin(name, "secret", AccountKind::Local, ""), 1);
    }

    void openWindow()
    {
        window = std::make_unique<CTalvoMainWidget>();
        window->resize(1400, 800);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 30000));
    }

    // Fetched anew for each test, since TearDown() destroys the instance this points to.
    CGlobalLogic* logic = CGlobalLogic::Instance();
    CFuncWidgetManager* pages = nullptr;
    std::unique_ptr<CTalvoMainWidget> window;
};

TEST_F(MainWindowTest, EachPageNeedsItsOwnRight)
{
    // Maps a page to the bit of its right. The device manager and the batch upgrade share bit 4.
    const std::map<FunctionWidget, int> rights = {
        {FW_MONITOR1, 0}, {FW_PLAYBACK, 1},     {FW_DEVICE_CONFIG, 3}, {FW_DEVICE_MANAGER, 4}, {FW_BATCH_UPGRADE, 4},
        {FW_LOG, 5},      {FW_ALARM_CONFIG, 6}, {FW_EMAP, 7},          {FW_SYSTEM_CONFIG, 8},  {FW_RECORD_SETTINGS, 9}};
    // Between them, these four users tell any two of the ten rights apart.
    for (const int mask : {0b1010101010, 0b0011001100, 0b0011110000, 0b1100000001}) {
        logInWith(mask);
        // The shift binds tighter than the &: with the first mask, bit 3 gives 1 and the device
        // configuration is open, while bit 4 gives 0 and the device manager is closed.
        for (const auto [id, bit] : rights)
            EXPECT_EQ(pages->GetUserPower(id), (mask >> bit & 1) == 1) << "page " << id;
        // These two pages need no right, so each of the users may open them.
        for (const FunctionWidget id : {FW_TOUR_CONFIG, FW_ALARM_INFO})
            EXPECT_TRUE(pages->GetUserPower(id));
    }
}

TEST_F(MainWindowTest, AnOperatorIsOfferedAndGivenOnlyWhatIsTheirs)
{
    logInWith(1 << USER_RIGHT_PLAYBACK);
    openWindow();
    const QSignalSpy configured(window.get(), &CTalvoMainWidget::configureDevice);
    Toasts toasts;

    EXPECT_FALSE(findButton(*window, "User Manager"));
    EXPECT_FALSE(window->onSelectedFuction(FW_USER_MANAGER));
    EXPECT_FALSE(findButton(*window, "Map")) << "it has no factory";

    // The Monitor button is offered even without the right, and the refusal comes on the click. A
    // request to configure a device is stopped the same way, before the window passes it on as
    // configureDevice.
    clickButton(*window, "Monitor");
    emit logic->config(7);
    EXPECT_THAT(toasts.take(), ElementsAre("No Power!", "No Power!"));
    EXPECT_TRUE(configured.isEmpty());
    EXPECT_FALSE(pages->IsRealPlayWidgetShowed(0));

    clickButton(*window, "Playback");
    EXPECT_TRUE(pages->getFuncWidget(FW_PLAYBACK)->isVisible());
}

TEST_F(MainWindowTest, AClosedLivePageComesBackAndCountsAsInUseAgain)
{
    pages->setPaneCounter([](QWidget*) { return 9; });
    openWindow();
    clickButton(*window, "Monitor");
    // The same pointer is checked after reopening: closing the tab hides the page and does not
    // delete it.
    const QWidget* page = pages->getFuncWidget(FW_MONITOR1);

    child<CMainTabBar>(*window)->closeTab(FW_MONITOR1, true);
    EXPECT_FALSE(page->isVisible());
    // CGlobalData holds a record that is brought up to date here, so this call has to come before
    // each look at it. The first live page has index 0 there, and the 9 comes from the pane
    // counter set above.
    pages->noteLiveLayout();
    EXPECT_FALSE(CGlobalData::Instance()->IsRealWingetShowed(0));

    clickButton(*window, "Monitor");
    EXPECT_TRUE(page->isVisible());
    pages->noteLiveLayout();
    EXPECT_TRUE(CGlobalData::Instance()->IsRealWingetShowed(0));
    EXPECT_FALSE(CGlobalData::Instance()->IsRealWingetShowed(1));
    EXPECT_EQ(CGlobalData::Instance()->GetRealWidgetPlayWndCount(0), 9);
}

TEST_F(MainWindowTest, ClosesOnlyAfterAYesAndTakesTheAlarmCounterWithIt)
{
    pages->registerPage(FW_DESKTOP_ALARM_TIP, [] { return new QWidget; });
    openWindow();
    QWidget* counter = pages->getFuncWidget(FW_DESKTOP_ALARM_TIP);
    counter->show();
    {
        // The block ends the no before the yes below is set up, so only one answer is in force at
        // a time.
        const Answering no("No");
        EXPECT_FALSE(window->close());
        EXPECT_THAT(no.questions(), ElementsAre("Do you want to close Talvo?"));
    }
    EXPECT_TRUE(counter->isVisible());
    const Answering yes("Yes");
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(counter->isVisible());
}

TEST_F(MainWindowTest, TheAlarmCounterFitsItsNumberAndTheTrayBringsItBack)
{
    CDesktopInfoTipWidget counter;
    counter.show();
    const auto* label = child<QLabel>(counter, "DesktopInfoLabel");
    // The second number is the one shown. Five digits have to fit the width of the label without
    // being cut off.
    counter.onUpdateUnprocessedInfoNum(30000, 29999);
    EXPECT_EQ(label->text(), "29999");
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());

    counter.close();
    emit pages->setAlarmTipWidget();
    EXPECT_TRUE(counter.isVisible());
}

// The tabs that do not fit are offered in a menu, with their icons at its size: the glyph has to fill it.
TEST(FunctionPageIcons, FillTheIconSizeOfAMenu)
{
    const QMenu menu;
    const int size = menu.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &menu);
    for (const char* skin : {"default", "light"}) {
        CStyleManager::loadStylesFrom(CStyleManager::skinsFolder() + '/' + skin);
        for (const FunctionPage& page : functionPages()) {
            if (!page.entrance)
                continue;
            // An icon counts as filled when its longer side reaches three quarters of the size: at
            // 16 pixels the glyph needs 12. A wide, flat glyph passes as well as a tall one.
            const QImage picture = page.entrance->icon().pixmap(size).toImage();
            ASSERT_FALSE(picture.isNull()) << page.entrance->picture;
            QRect glyph;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    // Grows the box around each pixel that is not fully transparent. An empty
                    // picture leaves the box at width 0 and fails the check.
                    if (qAlpha(picture.pixel(x, y)) != 0)
                        glyph |= QRect(x, y, 1, 1);
                }
            }
            EXPECT_GE(std::max(glyph.width(), glyph.height()), size * 3 / 4) << skin << ' ' << page.entrance->picture;
        }
    }
    // Styles are shared by the whole program, so the usual skin is loaded again for the tests that
    // follow.
    CStyleManager::loadStyles();
}

} // namespace
