#pragma once

#include <QDateTimeEdit>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>
#include <utility>

class QLineEdit;

// A date or time as it was typed: the numbers typed into its sections, and what the field held before.
struct TypedValue {
    QDateTime before;
    QVector<std::pair<QDateTimeEdit::Section, std::optional<int>>> sections; // in the order of the text

    // The number typed into that section; none where nothing was typed into it.
    std::optional<int> typed(QDateTimeEdit::Section section) const;
};

// What a field makes of a value typed that no clock shows (25:30, 23:60, 2027-02-30). A field without one takes none
// and keeps the date and time that it held when the value was begun.
class ImpossibleValues {
public:
    virtual ~ImpossibleValues() = default;

    // What the field holds as a value is begun, which keep() puts back when the value is not taken.
    virtual QVariant held() const = 0;
    virtual void keep(const QVariant& held) = 0;
    // Whether the field takes the value as one of its own, which it then shows.
    virtual bool take(const TypedValue& typed) = 0;
};

// Takes a date or a time as a person types it into a date or time edit: whole, over the selected text, or section by
// section from wherever the cursor was put. A click starts its section afresh, even where the cursor already was;
// after Backspace or Delete a digit goes where the cursor is, among the digits kept. A value that no clock shows is
// not taken as another: the field keeps what it held before the value was begun, with its text selected, and the rest
// of the value typed goes nowhere. Nor is a day that the month or year typed lacks (the 31st, February typed), which
// the edit shows as the month's last: a day typed after may still mend it, and where none has once the value is
// entered, with Return or as the focus leaves, the field keeps what it held before that month or year was typed. The
// edit hands it each key press.
class SectionTyping : public QObject {
public:
    SectionTyping(QDateTimeEdit& edit, QLineEdit& line);
    ~SectionTyping() override;
    SectionTyping(const SectionTyping&) = delete;
    SectionTyping& operator=(const SectionTyping&) = delete;

    // Puts the cursor where a typed digit belongs, or passes over a separator already left, around passOn, the
    // edit's own handling of the key.
    void keyPress(QKeyEvent& event, const std::function<void()>& passOn);

    void setImpossibleValues(ImpossibleValues* values) { m_impossibleValues = values; }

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

    // The value being typed, section by section. A section takes as many digits as its field in the format has,
    // though the edit may have moved on after fewer, where no digit could follow: one that does is a number that no
    // clock shows.
    struct Value {
        bool begun = false;
        int section = -1; // where its digits go; none after an erasure, until the edit moves on to the next section
        int digits = 0;   // typed into that section
        TypedValue typed;
        QVariant held;           // by the field's ImpossibleValues
        bool impossible = false; // what is typed after goes nowhere, up to the value's end
    };
    void begin(int section);
    // The digit typed or a separator, into the value and not the edit.
    void note(QChar key);
    void moveOn();
    int width(int section) const;
    // A digit that makes a number no clock shows. The field takes the value as one of its own, or keeps what it held.
    void markImpossible(QChar digit);
    void settleImpossible();
    // Puts back what the field held before a value was begun.
    void keepHeld(const QDateTime& before, const QVariant& held);

    // The day shown before a digit typed into another section made it one that the month shown lacks.
    struct LackedDay {
        int day;
        QDateTime before;
        QVariant held;
    };
    void followDay(int section, int shownDay);
    // A value entered still lacks its day: the field keeps what it held.
    void settleLackedDay();

    QDateTimeEdit& m_edit;
    QLineEdit& m_line;
    QMetaObject::Connection m_cursorMoved;
    int m_typedUpTo = -1;  // the cursor after the last digit or erasure, while the cursor stays there
    bool m_filled = false; // the last digit filled its section, and the next one is selected
    bool m_typing = false;
    Value m_value;
    std::optional<LackedDay> m_lackedDay; // until a day is typed, or the date shown is changed otherwise
    ImpossibleValues* m_impossibleValues = nullptr;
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

    // The field's own rules for a value typed that no clock shows; they live as long as the field.
    void setImpossibleValues(ImpossibleValues* values) { m_typing.setImpossibleValues(values); }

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
