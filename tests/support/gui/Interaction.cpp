#include "Interaction.h"

#include "FancyMessageBox.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

QAbstractButton* findButton(const QWidget& parent, const QString& label)
{
    for (QAbstractButton* button : parent.findChildren<QAbstractButton*>()) {
        const QStringList labels{button->text().remove('&'), button->accessibleName(), button->toolTip()};
        if (labels.contains(label) && button->isVisibleTo(&parent))
            return button;
    }
    return nullptr;
}

void clickButton(const QWidget& parent, const QString& label)
{
    QAbstractButton* button = findButton(parent, label);
    ASSERT_TRUE(button && button->isEnabled()) << "No enabled button " << label.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

QDateTime typeInto(QDateTimeEdit& edit, int clickedAt, const QString& typed, const QString& shifted)
{
    auto* line = edit.findChild<QLineEdit*>();
    if (clickedAt < 0) {
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    } else {
        int x = 0;
        while (x < line->width() && line->cursorPositionAt({x, line->height() / 2}) < clickedAt)
            ++x;
        QTest::mouseClick(line, Qt::LeftButton, {}, {x, line->height() / 2});
    }
    for (const QChar character : typed) {
        if (!shifted.contains(character)) {
            QTest::keyClick(&edit, character.toLatin1());
            continue;
        }
        // As a keyboard sends it: Shift is a key of its own.
        QTest::keyPress(&edit, Qt::Key_Shift);
        QTest::keyClick(&edit, character.toLatin1(), Qt::ShiftModifier);
        QTest::keyRelease(&edit, Qt::Key_Shift);
    }
    QTest::keyClick(&edit, Qt::Key_Return);
    return edit.dateTime();
}

Toasts::Toasts()
{
    connect(FancyMessageBox::Instance(), &FancyMessageBox::signal_message, this,
            [this](const QString& text) { m_shown.append(text); });
}

QStringList Toasts::take()
{
    return std::exchange(m_shown, {});
}

Answering::Answering(const QString& buttonLabel)
    : Answering([buttonLabel](QWidget& dialog) { clickButton(dialog, buttonLabel); })
{
}

Answering::Answering(std::function<void(QWidget&)> handler)
{
    m_poll.callOnTimeout([this, handler = std::move(handler)] {
        const QPointer<QWidget> dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        ++m_dialogCount;
        if (const auto* box = qobject_cast<QMessageBox*>(dialog))
            m_questions.append(box->text());
        handler(*dialog);
        if (dialog && dialog->isVisible())
            dialog->close(); // a test that left it open must fail, not hang
    });
    m_poll.start(5);
}
