/*
 * Checks which tabs the bar shows when room is short, and how it breaks long titles. makeRoom()
 * sets the width, and shownTabs() reads the visible tabs from left to right, so the expectations
 * cover order as well as choice.
 */
#include "CGlobalLogic.h"
#include "CMainTab.h"
#include "CMainTabBar.h"
#include "CStyleManager.h"
#include "Interaction.h"

#include <QSignalSpy>
#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct TabBarTest : testing::Test {
    // The program's skin, and with it a logo, whichever skin an earlier test of the program left loaded.
    static void SetUpTestSuite() { CStyleManager::loadStyles(); }
    void TearDown() override { CGlobalLogic::Uninstance(); }

    // Besides the logo, the buttons and one spare tab take 256 pixels.
    void makeRoom(int pixels) { bar.resize(logo().width() + 256 + pixels, 80); }
    QWidget& logo() const { return *bar.layout()->itemAt(0)->widget(); }

    std::vector<int> shownTabs()
    {
        // Positions are current only once the layout has run. The map then sorts by x, since
        // findChildren() does not go by place on screen.
        bar.layout()->activate();
        std::map<int, int> idAt;
        for (const CMainTab* tab : bar.findChildren<CMainTab*>()) {
            if (tab->isVisible())
                idAt[tab->x()] = tab->tabInfo().id;
        }
        std::vector<int> ids;
        ids.reserve(idAt.size());
        for (const auto [x, id] : idAt)
            ids.push_back(id);
        return ids;
    }

    // Declared before the bar, its child, so that the bar is destroyed first.
    QWidget window;
    CMainTabBar bar{&window};
};

TEST_F(TabBarTest, TabsThatDoNotFitWaitAndComeBack)
{
    // Without a shown parent, isVisible() would be false for each tab.
    window.show();
    makeRoom(300);
    for (int id = 0; id < 5; ++id)
        bar.addTab(QString::number(id), {}, id > 0, nullptr, id);
    // New tabs go in right behind tab 0, so the latest come first and 2 and 1 have to wait.
    EXPECT_THAT(shownTabs(), ElementsAre(0, 4, 3));
    EXPECT_TRUE(child(bar, "BtnHidenTabs")->isVisible());

    bar.setCurrentIndex(1);
    // Choosing a waiting tab moves it behind tab 0 and pushes out the last one, 3.
    EXPECT_THAT(shownTabs(), ElementsAre(0, 1, 4));

    const QSignalSpy selected(&bar, &CMainTabBar::selectedFunction);
    bar.closeTab(4, false);
    EXPECT_THAT(shownTabs(), ElementsAre(0, 1, 3));
    EXPECT_EQ(selected.value(0).value(0), 0);

    makeRoom(350);
    // All four remaining tabs fit now, so the button for waiting tabs goes.
    EXPECT_THAT(shownTabs(), ElementsAre(0, 1, 3, 2));
    EXPECT_FALSE(child(bar, "BtnHidenTabs")->isVisible());
}

TEST_F(TabBarTest, OnlyLongTitlesGetASecondLine)
{
    bar.addTab("Record Settings");
    bar.addTab("Tour and View Config");
    const auto tabs = bar.findChildren<CMainTab*>();
    EXPECT_EQ(tabs.at(0)->tabInfo().title, "Record Settings");
    // The break goes in front of the space, which stays at the start of the second line.
    EXPECT_EQ(tabs.at(1)->tabInfo().title, "Tour and\n View Config");
}

} // namespace
