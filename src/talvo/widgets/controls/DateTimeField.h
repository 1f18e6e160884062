#pragma once

#include <QDateTimeEdit>

// A date and time edit that takes a time as a person types it: whole, over the selected text, or section by section
// from wherever the cursor was put. It may be held to a span, which it keeps once a time is entered rather than at
// each key, for a time typed section by section may pass outside the span on its way.
class DateTimeField : public QDateTimeEdit {
    Q_OBJECT

public:
    explicit DateTimeField(const QDateTime& time, QWidget* parent = nullptr);

    // Steps stop at the span's ends, and a time entered outside it is brought to the nearer end.
    void setSpan(const QDateTime& first, const QDateTime& last);
    // Takes the text typed so far, held to the span.
    void commit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void stepBy(int steps) override;

private:
    void keepWithinSpan();
    // A digit goes on with the section typed into last; anywhere else it starts the section that it lands in.
    bool continuesTyping() const;
    // The separator that a section filled by the last digit has already been left over.
    bool isPassedSeparator(QChar key) const;

    QDateTime m_first;
    QDateTime m_last;
    int m_typedUpTo = -1;  // the cursor after the last digit, while the cursor stays there
    bool m_filled = false; // the last digit filled its section, and the next one is selected
    bool m_typing = false;
};
