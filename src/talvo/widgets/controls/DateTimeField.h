#pragma once

#include <QDateTimeEdit>

#include <functional>
#include <utility>

class QLineEdit;

// Takes a date or a time as a person types it into a date or time edit: whole, over the selected text, or section by
// section from wherever the cursor was put. A click starts its section afresh, even where the cursor already was;
// after Backspace or Delete a digit goes where the cursor is, among the digits kept. The edit hands it each key press.
class SectionTyping : public QObject {
public:
    SectionTyping(QDateTimeEdit& edit, QLineEdit& line);
    ~SectionTyping() override;
    SectionTyping(const SectionTyping&) = delete;
    SectionTyping& operator=(const SectionTyping&) = delete;

    // Puts the cursor where a typed digit belongs, or passes over a separator already left, around passOn, the
    // edit's own handling of the key.
    void keyPress(QKeyEvent& event, const std::function<void()>& passOn);

protected:
    // Sees the clicks on the edit and its line.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A digit goes on with the section typed into last; anywhere else it starts the section that it lands in.
    bool continuesTyping() const;
    // The separator that a section filled by the last digit has already been left over.
    bool isPassedSeparator(QChar key) const;
    // Hands a digit or an erasure to the edit, and notes where the typing goes on from.
    void passOnTyping(const std::function<void()>& passOn);

    QDateTimeEdit& m_edit;
    QLineEdit& m_line;
    QMetaObject::Connection m_cursorMoved;
    int m_typedUpTo = -1;  // the cursor after the last digit or erasure, while the cursor stays there
    bool m_filled = false; // the last digit filled its section, and the next one is selected
    bool m_typing = false;
};

// A QDateTimeEdit, QDateEdit or QTimeEdit, looking and behaving as one, that takes what is typed as SectionTyping does.
template <class Edit>
class SectionTyped : public Edit {
public:
    template <class... Arguments>
    explicit SectionTyped(Arguments&&... arguments)
        : Edit(std::forward<Arguments>(arguments)...)
        , m_typing(*this, *this->lineEdit())
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        m_typing.keyPress(*event, [this, event] { Edit::keyPressEvent(event); });
    }

private:
    SectionTyping m_typing;
};

using TimeField = SectionTyped<QTimeEdit>;
using DateField = SectionTyped<QDateEdit>;

// A date and time field that may be held to a span, which it keeps once a time is entered rather than at each key,
// for a time typed section by section may pass outside the span on its way.
class DateTimeField : public SectionTyped<QDateTimeEdit> {
    Q_OBJECT

public:
    explicit DateTimeField(const QDateTime& time, QWidget* parent = nullptr);

    // Steps stop at the span's ends, and a time entered outside it is brought to the nearer end.
    void setSpan(const QDateTime& first, const QDateTime& last);
    // Takes the text typed so far, held to the span.
    void commit();

protected:
    void stepBy(int steps) override;

private:
    void keepWithinSpan();

    QDateTime m_first;
    QDateTime m_last;
};
