// What tests of pages and dialogs do in the operator's place.
#pragma once

#include <QAbstractButton>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDateTime;
class QDateTimeEdit;

// The child of that type and object name. The test cannot go on without it.
template <class Widget = QWidget>
Widget* child(const QObject& parent, const QString& name = {})
{
    auto* widget = parent.findChild<Widget*>(name);
    if (!widget)
        qFatal("No %s named \"%s\"", Widget::staticMetaObject.className(), qPrintable(name));
    return widget;
}

// The button that is not hidden and has this text, accessible name or tool tip; null when there is none.
QAbstractButton* findButton(const QWidget& parent, const QString& label);
// Clicks it with the mouse; a missing or disabled button fails the test.
void clickButton(const QWidget& parent, const QString& label);

// Presses keys in a date or time edit that has the focus. Characters are typed; those in shifted with Shift held
// down, a key of its own, as a keyboard sends them. Braces name the other keys: {End}, {Home}, {Left}, {Right},
// {Backspace}, {Delete}, {Return}, {all} (Ctrl+A), {click}, a click with the mouse where the cursor is, and
// {clickPast}, a click on the edit just past the end of its line, which leaves the cursor where it was.
void pressKeys(QDateTimeEdit& edit, const QString& keys, const QString& shifted = {});

// Types into a date or time edit as pressKeys does and ends with Return: over the whole text after Ctrl+A when
// clickedAt is negative, else from where a click puts the cursor, at that position of the text. Answers what the
// edit then holds.
QDateTime typeInto(QDateTimeEdit& edit, int clickedAt, const QString& typed, const QString& shifted = {});

// Collects the toasts shown while it lives.
class Toasts : public QObject {
public:
    Toasts();
    QStringList take();
    const QStringList& shown() const { return m_shown; }

private:
    QStringList m_shown;
};

// Deals with each modal dialog that opens while it lives, and keeps the questions that were asked.
//
//     Answering yes("Yes");
//     clickButton(page, "Delete");
class Answering {
public:
    explicit Answering(const QString& buttonLabel);
    explicit Answering(std::function<void(QWidget& dialog)> handler);

    const QStringList& questions() const { return m_questions; }
    int dialogCount() const { return m_dialogCount; }

private:
    QTimer m_poll;
    QStringList m_questions;
    int m_dialogCount = 0;
};
