/*
 * Tests dialogs, message boxes, the toast and the countdown by sending Qt events to them and
 * reading back geometry, pixels, focus, signals and return values. Calls that block in a modal
 * loop are answered by whenOpen, which must be armed before the call, since the next line of the
 * test runs after the box has closed. The toast is one shared instance, so its text and visibility
 * can carry over from one message to the next.
 */
#include "CBoxDialog.h"
#include "CDialogTitle.h"
#include "CMessageBox.h"
#include "CStyleManager.h"
#include "CWaitingWidget.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "Interaction.h"
#include "Waiting.h"
#include "WorkArea.h"

#include <QSignalSpy>
#include <QtWidgets>
#include <gtest/gtest.h>

#include <thread>

namespace {

// Positions are kept in global coordinates and mapped to the widget anew for each event. If the
// widget follows the move, as a dragged dialog does, the release still gets the right local point.
void drag(QWidget* widget, const QPoint& travel)
{
    const QPoint start = widget->mapToGlobal(QPoint(5, 5));
    const auto send = [&](QEvent::Type type, const QPoint& at, Qt::MouseButtons held) {
        QMouseEvent event(type, widget->mapFromGlobal(at), at,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
        QApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    send(QEvent::MouseMove, start + travel, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + travel, Qt::NoButton);
}

// Does something to the modal dialog that the next call opens.
void whenOpen(const std::function<void(QWidget*)>& act)
{
    // The timer fires in the event loop that the modal call starts, so the dialog is open by then.
    // act is copied because this function returns before it runs.
    QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}

void click(QWidget* dialog, const QString& text)
{
    // The text must match exactly, and tool buttons are not looked at. With no match nothing is
    // clicked and the dialog stays open.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text)
            button->click();
    }
}

TEST(BoxDialog, FramesItsFormAndClosesByItsButton)
{
    CStyleManager::loadStyles();
    CBoxDialog dialog("CSample", nullptr, CBoxDialog::CloseButton);
    QLineEdit* edit = form::lineEdit("edit");
    form::fill(&dialog, form::column({edit, form::stretch}), 0);
    dialog.resize(300, 200);
    dialog.show();

    EXPECT_EQ(dialog.objectName(), "BoxDialog_CSample");
    // With a margin of 0 the form begins directly under the title band, so the pixel at height 15
    // below belongs to the title.
    EXPECT_EQ(edit->y(), 38);
    EXPECT_EQ(dialog.closeButton()->pos(), QPoint(275, 7));
    EXPECT_EQ(dialog.grab().toImage().pixelColor(40, 15), CStyleManager::color(SkinColor::BoxDialogTitleBackBegin));
    // The mask leaves out the corner at (299, 199) but keeps the middle of the same edge.
    EXPECT_FALSE(dialog.mask().contains(QPoint(299, 199)));
    EXPECT_TRUE(dialog.mask().contains(QPoint(299, 100)));

    dialog.closeButton()->click();
    EXPECT_FALSE(dialog.isVisible());
}

TEST(BoxDialog, MovesOnlyWhenDraggable)
{
    for (const bool draggable : {false, true}) {
        // Options() has no flag set, so the same drag must leave the dialog at (100, 100); with
        // Draggable it ends at 100 + 30 and 100 + 20.
        CBoxDialog dialog("CSample", nullptr, draggable ? CBoxDialog::Draggable : CBoxDialog::Options());
        dialog.move(100, 100);
        drag(&dialog, {30, 20});
        EXPECT_EQ(dialog.pos(), draggable ? QPoint(130, 120) : QPoint(100, 100));
    }
}

// A dialog taller than 600 pixels whose form cannot be made lower than that either: with OK and Cancel at the foot of
// its column, as the form helpers put them, or, pinned to its size, with a grid that holds its buttons itself.
struct TallDialog {
    // The members below are initialised before this body runs, so edit and ok already exist when
    // they are connected and laid out.
    explicit TallDialog(bool pinned)
    {
        auto* tall = form::make<QListWidget>("listTall");
        tall->setMinimumHeight(480);
        QToolButton* cancel = form::button("Cancel");
        QObject::connect(ok, &QToolButton::clicked, &dialog, &QDialog::accept);
        if (pinned) {
            form::fill(&dialog, form::grid({{edit}, {tall}, {ok, cancel}}));
            dialog.setFixedSize(710, 720);
        } else {
            form::fill(&dialog, form::column({edit, tall, form::buttonRow({ok, cancel})}), QMargins(40, 20, 40, 30));
            dialog.resize(630, 679);
        }
    }
    // A widget can lie inside the dialog's rectangle and still be clipped by a scroll area, so its
    // visible region must also span the whole widget. For a hidden widget that region is empty,
    // which gives false.
    bool inSight(const QWidget* widget) const
    {
        return dialog.rect().contains(QRect(widget->mapTo(&dialog, QPoint()), widget->size()))
               && widget->visibleRegion().boundingRect() == widget->rect();
    }

    CBoxDialog dialog{"CTall"};
    QLineEdit* edit = form::lineEdit("lineEditName");
    QToolButton* ok = form::primaryButton("OK");
};

TEST(BoxDialog, HeldToASmallerScreenItsFormScrollsAndItsButtonsStayInSight)
{
    const QRect screen(0, 0, 800, 600);
    const WorkArea small(screen);
    for (const bool pinned : {false, true}) {
        SCOPED_TRACE(pinned ? "pinned to its size" : "buttons at the foot");
        TallDialog tall(pinned);
        tall.dialog.show();
        tall.dialog.activateWindow();
        // No widget has the application's focus until the window is active, so the focus check
        // further down depends on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tall.dialog));
        EXPECT_TRUE(screen.contains(tall.dialog.frameGeometry())) << tall.dialog.frameGeometry().height();
        const QScrollArea* scroll = tall.dialog.scrollArea();
        ASSERT_TRUE(scroll);
        EXPECT_EQ(QApplication::focusWidget(), tall.edit) << "the first field has the focus, as on a larger screen";
        EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
        EXPECT_TRUE(scroll->isAncestorOf(tall.edit));
        EXPECT_EQ(scroll->isAncestorOf(tall.ok), pinned) << "only buttons of their own row stay out of the scrolling";
        // Pinned, OK scrolls with the grid and may be out of view, so these checks are made for
        // the button row alone.
        if (!pinned) {
            EXPECT_TRUE(tall.inSight(tall.ok));
            clickButton(tall.dialog, "OK");
            // The connection was made in TallDialog before the dialog opened, so this shows that
            // it still works once the form scrolls.
            EXPECT_EQ(tall.dialog.result(), QDialog::Accepted);
        }
    }
}

TEST(BoxDialog, KeepsItsSizeOnAScreenThatItFits)
{
    // No WorkArea is made here, so the dialog meets the test platform's own screen.
    TallDialog tall(false);
    tall.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tall.dialog));
    EXPECT_EQ(tall.dialog.size(), QSize(630, 679));
    EXPECT_FALSE(tall.dialog.scrollArea());
    EXPECT_TRUE(tall.inSight(tall.ok));
}

// A dialog that is reused, such as one that adds and then edits, fits what it holds each time it opens, and grows
// no larger than that.
TEST(BoxDialog, WithoutASizeOfItsOwnFitsItsFormEachTimeItOpens)
{
    CBoxDialog dialog("CReused");
    QLabel* text = form::label(QString(120, 'x'), "labelText");
    form::fill(&dialog, form::column({text}), 0);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const int first = dialog.width();
    dialog.hide();

    // Nothing calls resize on this dialog, so a narrower second width can only come from fitting
    // the form again on show.
    text->setText("short");
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_LT(dialog.width(), first);
}

TEST(TitleBar, TogglesDragsAndHidesItsPanel)
{
    // The panel stays hidden until the close button is tried, as geometry can be set and read
    // without showing it.
    QWidget panel(nullptr, Qt::FramelessWindowHint);
    const QRect normal(100, 100, 300, 200);
    panel.setGeometry(normal);
    auto* bar = new CDialogTitle(&panel);
    bar->initUI({});
    const QSignalSpy closed(bar, &CDialogTitle::closed);

    QTest::mouseDClick(bar, Qt::LeftButton);
    EXPECT_EQ(panel.geometry(), panel.screen()->availableGeometry());
    QTest::mouseDClick(bar, Qt::LeftButton);
    EXPECT_EQ(panel.geometry(), normal);
    // In simple mode a double click must no longer maximise: had it done so, the panel would not
    // end at its normal rectangle moved by (10, 20).
    bar->setSimpleEnable(true);
    QTest::mouseDClick(bar, Qt::LeftButton);
    drag(bar, {10, 20});
    EXPECT_EQ(panel.geometry(), normal.translated(10, 20));

    // After this direct call and a drag, the panel must have its 300 by 200 size and count as not
    // maximised. Its position is not checked.
    bar->onMaxNormal();
    drag(bar, {5, 5});
    EXPECT_EQ(panel.size(), normal.size());
    EXPECT_FALSE(bar->isMaximized());

    panel.show();
    bar->findChild<QToolButton*>("SysClose")->click();
    EXPECT_FALSE(panel.isVisible());
    // The spy was attached before the toggling, so a count of 1 also shows that double clicks and
    // drags emit nothing.
    EXPECT_EQ(closed.size(), 1);
}

TEST(MessageBox, AnswersTheNumberOfTheClickedButton)
{
    whenOpen([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_TRUE(CMessageBox::confirm(nullptr, "Sure?"));

    whenOpen([](QWidget* box) {
        // This box ignores Escape: it must still be open afterwards, and the click on No ends it
        // with 1, as buttons count from 0.
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(box->isVisible());
        click(box, "No");
    });
    EXPECT_EQ(CMessageBox::question(nullptr, "Prompt", "Sure?", "Yes", "No"), 1);

    whenOpen([](QWidget* box) { click(box, "OK"); });
    EXPECT_EQ(CMessageBox::warning(nullptr, "Prompt", "Done"), 0);

    whenOpen([](QWidget* box) { click(box, "C"); });
    EXPECT_EQ(CMessageBox::showOldMessageBox(nullptr, CMessageBox::Question, "", "Which?", "A", "B", "C", 0, -1, false),
              2);
}

TEST(MessageBox, NeverTakesAMissingAnswerForAYes)
{
    // The page is on the heap because the callback deletes it while confirm is still running its
    // loop. A box whose parent vanishes has no answer, and that must come back as false.
    auto* page = new QWidget;
    whenOpen([page](QWidget*) { delete page; });
    EXPECT_FALSE(CMessageBox::confirm(page, "Sure?"));

    // Here Escape does close the box, and the result is -1, which cannot be mistaken for a button,
    // as their numbers start at 0.
    whenOpen([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(
        CMessageBox::showOldMessageBox(nullptr, CMessageBox::Question, "", "Sure?", "Yes", "No", "", 0, -1, false), -1);
}

TEST(Toast, ShowsTheLastMessageFromAnyThreadAndThenHides)
{
    FancyMessageBox::showMessage("first");
    const FancyMessageBox* toast = FancyMessageBox::Instance();
    EXPECT_TRUE(toast->isVisible());

    // join returns once the worker's call is done, yet the text must still be the first one: the
    // change waits until this thread handles events again.
    std::thread([] { FancyMessageBox::showMessage("from a worker"); }).join();
    EXPECT_EQ(toast->text(), "first");
    ASSERT_TRUE(waitUntil([&] { return toast->text() == "from a worker"; }));
    EXPECT_TRUE(waitUntil([&] { return toast->isHidden(); }));
}

// Centred on a window at the screen's edge, a message wider than the window would begin off the screen.
TEST(Toast, LiesOnTheScreenOverAWindowAtItsEdge)
{
    const QRect screen(0, 0, 800, 600);
    const WorkArea small(screen);
    // The window spans 0 to 200 and then 600 to 800, so it touches the left edge first and the
    // right one next. A toast 300 wide, centred on it, would begin at -50 in the first case and
    // end at 850 in the second.
    for (const int left : {0, 600}) {
        SCOPED_TRACE(left);
        QWidget window;
        window.setGeometry(left, 200, 200, 150);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const QString text = "Head Office North Wing Main Hall: a message wider than the window";
        FancyMessageBox::showMessage(text);
        const FancyMessageBox* toast = FancyMessageBox::Instance();
        // In the second round the text may already match from the first, so visibility is waited
        // for as well.
        ASSERT_TRUE(waitUntil([&] { return toast->text() == text && toast->isVisible(); }));
        // A toast narrower than the window would fit anyway, and the edge check would prove
        // nothing.
        EXPECT_GT(toast->width(), window.width());
        EXPECT_TRUE(screen.contains(toast->frameGeometry())) << toast->x() << " + " << toast->width();
    }
}

TEST(Countdown, ReportsItsEndUnlessCancelled)
{
    // The second countdown runs for 2 against 1 here. While its exec() blocks, this one would have
    // had time to report its end, so a count of 0 means that Escape stopped it.
    CWaitingWidget cancelled(1, "Wait");
    CWaitingWidget finished(2, "Wait");
    const QSignalSpy cancelledEnds(&cancelled, &CWaitingWidget::sig_timeout);
    const QSignalSpy finishedEnds(&finished, &CWaitingWidget::sig_timeout);

    cancelled.start();
    QTest::keyClick(&cancelled, Qt::Key_Escape);
    finished.start();
    finished.exec();

    EXPECT_EQ(cancelledEnds.size(), 0);
    EXPECT_EQ(finishedEnds.size(), 1);
    EXPECT_EQ(finished.findChild<QLabel*>("labelTime")->text(), "0(Seconds)");
}

} // namespace
