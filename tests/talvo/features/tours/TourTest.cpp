/*
 * Drives the tour page through its widgets and slots: a test opens the page, adds or picks a
 * project, binds channels to panes and saves, then reads the captions, cards and toasts that
 * result. The fixture holds the page, and its helpers look the widgets up anew on each call, so
 * openPage has to come before them. Projects added with addTourProject reach the page through the
 * shared logic and not through the editor.
 */
#include "CTourConfigWidget.h"
#include "CTourNodeWidget.h"
#include "CTourProjectConfig.h"
#include "CVideoWidget.h"
#include "CVideoWnd.h"
#include "LiveSite.h"
#include "QSubWidget.h"

#include <QLabel>
#include <QLineEdit>

namespace {

class Tours : public LiveSite {
protected:
    void TearDown() override
    {
        // The page goes before the base fixture is torn down; as a member it would otherwise
        // outlive TearDown.
        page.reset();
        LiveSite::TearDown();
    }

    void openPage()
    {
        page = std::make_unique<CTourConfigWidget>();
        showOnScreen(*page, {1200, 700});
    }

    CTourProjectConfig* editor() { return page->findChild<CTourProjectConfig*>(); }
    CVideoWidget* pane(int index) { return editor()->findChild<CVideoWnd*>()->paneAt(index); }
    QString caption(int index) { return pane(index)->surface()->message(); }
    QLineEdit* field(const char* name) { return editor()->findChild<QLineEdit*>(name); }
    QList<CTourNodeWidget*> cards() { return page->findChildren<CTourNodeWidget*>(); }

    // The toast that the save gives, if any.
    QString saveAs(const QString& name, int stayTime)
    {
        field("lineEditName")->setText(name);
        field("lineEditStayTime")->setText(QString::number(stayTime));
        editor()->onSave();
        // value(0) gives an empty string when there was no toast, which is how the tests recognise
        // a save that was accepted.
        return toasts->take().value(0);
    }

    std::unique_ptr<CTourConfigWidget> page;
};

TEST_F(Tours, ChannelsAreBoundInTurnAndStoredWithTheProject)
{
    openPage();
    page->onAddProject();
    EXPECT_EQ(field("lineEditName")->text(), "Project 1");
    editor()->onBindChannel(recorder, 1, StreamType::Sub);
    // The same channel is refused even with the other stream type, and it uses up no pane:
    // recorder channel 2 then lands in pane 1 and the camera in pane 2.
    editor()->onBindChannel(recorder, 1, StreamType::Main);
    EXPECT_EQ(toasts->take(), QStringList{"Channel has been binded!"});
    editor()->onBindChannel(recorder, 2, StreamType::Main);
    editor()->onBindChannel(camera, 0, StreamType::Main);

    QTest::mouseClick(pane(1)->surface(), Qt::LeftButton);
    EXPECT_FALSE(pane(3)->findChild<QToolButton*>()->isVisible());
    ASSERT_TRUE(pane(1)->findChild<QToolButton*>()->isVisible());
    pane(1)->findChild<QToolButton*>()->click();
    EXPECT_EQ((QStringList{caption(0), caption(1), caption(2)}),
              (QStringList{"Depot - 2 - Sub Stream", "Unbinding Channel", "Gate - Main Stream"}));

    editor()->onSetShowWndNum(6);
    editor()->onContinue();
    EXPECT_EQ(field("lineEditName")->text(), "Project 2");
    EXPECT_EQ(caption(0), "Unbinding Channel");
    ASSERT_EQ(cards().size(), 1);
    EXPECT_EQ(cards()[0]->findChild<QLabel*>()->text(), "Project 1--Stay 30 S");

    cards()[0]->findChild<CTourNodeWnd*>()->click();
    EXPECT_EQ(caption(2), "Gate - Main Stream");
    EXPECT_TRUE(pane(5)->isVisible());
    EXPECT_FALSE(pane(6)->isVisible());
}

TEST_F(Tours, RefusalsSayWhyAndLeaveTheEditorOpen)
{
    addTourProject("Taken", 4, camera, 20);
    const int own = addTourProject("Own", 4, camera, 20);
    openPage();
    page->onAddProject();
    EXPECT_EQ(saveAs("New", 20), "Bind at least one camera !");

    page->onEditProject(own);
    // 19 fails the check of the stay time and 20 passes it, so the next two calls reach the checks
    // of the name. Further down, a project that keeps its own name is not refused as a duplicate.
    EXPECT_EQ(saveAs("Own", 19), "stay time max more than 20 seconds");
    EXPECT_EQ(saveAs("Taken", 20), "Tour name already exist !");
    EXPECT_EQ(saveAs("Bob's", 20), "name can't contains American single quotes!");
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(saveAs("Own", 45), "");
    EXPECT_FALSE(editor()->isVisible());
    EXPECT_EQ(cards().at(1)->findChild<QLabel*>()->text(), "Own--Stay 45 S");

    // The project disappears while its editor is open. Saving must then answer with a toast and
    // not add it again, so that only Taken is left.
    page->onEditProject(own);
    page->onRemoveProject(own);
    EXPECT_NE(saveAs("Own", 20), "");
    EXPECT_TRUE(editor()->isVisible());
    EXPECT_EQ(logic()->getTourProjectCount(), 1);
}

TEST_F(Tours, ASavedViewReplacesTheBindingsIfItFits)
{
    logic()->startRealPlay(camera, 0, 5, StreamType::Sub);
    ASSERT_TRUE(waitUntil([] { return logic()->IsWindowPlaying(5); }));
    openPage();
    page->onAddProject();
    editor()->onBindChannel(recorder, 0, StreamType::Main);

    editor()->onBindView(logic()->createViewProject("Large", 0, 25));
    EXPECT_EQ(toasts->take(), QStringList{"Max Window Num is 16"});
    EXPECT_EQ(caption(0), "Depot - 1 - Main Stream");

    // Pane 0 loses its recorder channel, since only window 5 is playing, and pane 5 takes over
    // that stream. The stay time of 45 for nine panes comes to 5 seconds a pane, as do the 30 for
    // six in the first test.
    editor()->onBindView(logic()->createViewProject("Small", 0, 9));
    EXPECT_EQ(caption(0), "Unbinding Channel");
    EXPECT_EQ(caption(5), "Gate - Sub Stream");
    EXPECT_EQ(field("lineEditStayTime")->text(), "45");
}

TEST_F(Tours, CardsCloseRanksAfterARemovalButStayDuringATour)
{
    for (int number = 0; number < 7; ++number)
        addTourProject(QString::number(number), 4, camera, 600);
    openPage();
    // The pointers are from before the removal: all[0] must not be relied on after its card is
    // removed, while all[6] still names the same card and can be watched as it moves up.
    const QList<CTourNodeWidget*> all = cards();
    ASSERT_EQ(all.size(), 7);
    EXPECT_EQ(all[6]->x(), all[0]->x());
    EXPECT_GT(all[6]->y(), all[0]->y());

    auto* remove = all[0]->findChild<QToolButton*>("TabCloseButton");
    logic()->startTour(0);
    remove->click();
    EXPECT_EQ(toasts->take(), QStringList{"please stop tour first"});

    logic()->stopTour();
    const QPoint sixthPlace = all[5]->pos();
    remove->click();
    EXPECT_TRUE(waitUntil([&] { return all[6]->pos() == sixthPlace; }));
    EXPECT_EQ(logic()->getTourProjectCount(), 6);
}

} // namespace
