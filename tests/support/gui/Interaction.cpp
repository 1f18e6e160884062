/*
 * Drives widgets through QTest mouse and key events and records what the program shows in reply.
 * Text entry is built in layers: typeInto places the cursor or selects the text, pressKeys sends
 * the keys one by one, and Return ends the entry before the value is read. Toasts and Answering
 * work while they live, one through a signal and the other through a timer that looks for a modal
 * dialog. Answering must exist before the dialog opens, because the call that opens a modal dialog
 * usually returns only once it is closed.
 */
#include "Interaction.h"

#include "FancyMessageBox.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QHash>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

QAbstractButton* findButton(const QWidget& parent, const QString& label)
{
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>()) {
        // The mnemonic mark is dropped, so "&Delete" is found as "Delete"; a button with only an
        // icon can still match by its accessible name or tool tip.
        const QStringList labels{button->text().remove('&'), button->accessibleName(), button->toolTip()};
        if (labels.contains(label) && button->isVisibleTo(&parent))
            return button;
    }
    return nullptr;
}

void clickButton(const QWidget& parent, const QString& label)
{
    QAbstractButton* button = findButton(parent, label);
    // A failed assertion returns from this function only, so nothing is clicked, but the caller
    // carries on.
    ASSERT_TRUE(button && button->isEnabled()) << "No enabled button " << label.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

namespace {

// A click on the line that puts its cursor at that position of the text.
void clickAt(QLineEdit& line, int position)
{
    // Tries the line pixel by pixel from the left, at half its height, until a click there would
    // put the cursor at the position or beyond it. This needs no knowledge of margins, scrolling
    // or character widths.
    int x = 0;
    while (x < line.width() && line.cursorPositionAt({x, line.height() / 2}) < position)
        ++x;
    QTest::mouseClick(&line, Qt::LeftButton, {}, {x, line.height() / 2});
}

} // namespace

void pressKeys(QDateTimeEdit& edit, const QString& keys, const QString& shifted)
{
    static const QHash<QString, Qt::Key> named{
        {"End", Qt::Key_End},       {"Home", Qt::Key_Home},     {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right},   {"Return", Qt::Key_Return}, {"Backspace", Qt::Key_Backspace},
        {"Delete", Qt::Key_Delete},
    };
    auto* line = edit.findChild<QLineEdit*>();
    for (int at = 0; at < keys.size(); ++at) {
        const QChar character = keys.at(at);
        if (character == '{') {
            const int end = keys.indexOf('}', at);
            const QString name = keys.mid(at + 1, end - at - 1);
            // The loop's own step then passes the closing brace: in "{End}5" the brace is at 4, so
            // the next character read is the 5 at index 5.
            at = end;
            if (name == "all") {
                QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
            } else if (name == "click" || name == "clickPast") {
                // Remembered before the click, since the click itself may move the cursor and the
                // check below compares the two.
                const int cursor = line->cursorPosition();
                if (name == "click")
                    clickAt(*line, cursor);
                else
                    QTest::mouseClick(&edit, Qt::LeftButton, {},
                                      line->geometry().topRight() + QPoint(1, line->height() / 2));
                EXPECT_EQ(line->cursorPosition(), cursor) << "The click did not land where the cursor was";
            } else {
                // An unknown name ends the whole run, as the hash would otherwise quietly give a
                // default key.
                if (!named.contains(name))
                    qFatal("No key named %s", qPrintable(name));
                QTest::keyClick(&edit, named.value(name));
            }
        } else if (!shifted.contains(character)) {
            // Only Latin-1 characters can be typed; QChar turns others into a null character.
            QTest::keyClick(&edit, character.toLatin1());
        } else {
            // As a keyboard sends it: Shift is a key of its own.
            QTest::keyPress(&edit, Qt::Key_Shift);
            QTest::keyClick(&edit, character.toLatin1(), Qt::ShiftModifier);
            QTest::keyRelease(&edit, Qt::Key_Shift);
        }
    }
}

QDateTime typeInto(QDateTimeEdit& edit, int clickedAt, const QString& typed, const QString& shifted)
{
    if (clickedAt < 0) {
        edit.setFocus();
        // With everything selected, the first character typed replaces the old text.
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    } else {
        clickAt(*edit.findChild<QLineEdit*>(), clickedAt);
    }
    pressKeys(edit, typed, shifted);
    QTest::keyClick(&edit, Qt::Key_Return);
    return edit.dateTime();
}

Toasts::Toasts()
{
    // With this object as its context, the connection ends when the object does, so no later toast
    // reaches a destroyed list.
    connect(FancyMessageBox::Instance(), &FancyMessageBox::signal_message, this,
            [this](const QString& text) { m_shown.append(text); });
}

QStringList Toasts::take()
{
    // Leaves the list empty, so a second call gives only the toasts shown since the first.
    return std::exchange(m_shown, {});
}

Answering::Answering(const QString& buttonLabel)
    : Answering([buttonLabel](QWidget& dialog) { clickButton(dialog, buttonLabel); })
{
}

Answering::Answering(std::function<void(QWidget&)> handler)
{
    m_poll.callOnTimeout([this, handler = std::move(handler)] {
        // The handler may close and destroy the dialog; the guarded pointer then turns null, and
        // the check after the handler does not touch freed memory.
        const QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        ++m_dialogCount;
        // The text is read before the handler runs, as the box may be gone afterwards.
        if (const auto* box = qobject_cast<QMessageBox*>(dialog))
            m_questions.append(box->text());
        handler(*dialog);
        if (dialog && dialog->isVisible())
            dialog->close(); // a test that left it open must fail, not hang
    });
    // The timer fires from whichever event loop is running, including the one that a modal dialog
    // runs while its opener waits.
    m_poll.start(5);
}
