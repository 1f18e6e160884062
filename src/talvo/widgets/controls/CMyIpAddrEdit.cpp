/*
 * Presents an IPv4 address as number fields with dot labels between them, placed by hand in
 * resizeEvent(). A change in one field is passed on as the whole joined address, with textedited()
 * for the user's edits only. setText() and text() convert between the dotted string and the
 * fields.
 */
#include "CMyIpAddrEdit.h"

#include "CMyIpPartLineEdit.h"

#include <QLabel>
#include <QRegularExpression>

namespace {
constexpr int kDotWidth = 6;
}

CMyIpAddrEdit::CMyIpAddrEdit(QWidget* parent)
    : QWidget(parent)
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        auto* field = m_fields[i] = new CMyIpPartLineEdit(this, int(i));
        if (i > 0)
            m_fields[i - 1]->set_nexttab_edit(field);
        connect(field, &QLineEdit::textChanged, this, [this] { emit textchanged(text()); });
        connect(field, &QLineEdit::textEdited, this, [this] { emit textedited(text()); });
        connect(field, &CMyIpPartLineEdit::keyPressLeftOrRight, this, &CMyIpAddrEdit::onKeyPressLeftOrRight);
    }
    for (QLabel*& dot : m_dots) {
        dot = new QLabel(".", this);
        dot->setAlignment(Qt::AlignCenter);
    }
    setFocusProxy(m_fields.front());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CMyIpAddrEdit::setText(const QString& text)
{
    // Accepts four numbers of 0 to 255, leading zeros included, as in 010. Anything else, the
    // empty string too, clears all the fields.
    static const QRegularExpression kDottedQuad(
        QRegularExpression::anchoredPattern(R"(((2[0-4]\d|25[0-5]|[01]?\d\d?)\.){3}(2[0-4]\d|25[0-5]|[01]?\d\d?))"));
    const QStringList octets = kDottedQuad.match(text).hasMatch() ? text.split('.') : QStringList();
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setText(octets.value(int(i)));
}

QString CMyIpAddrEdit::text() const
{
    // Empty fields still get their dots: a blank address reads as "...", not as an empty string.
    QStringList octets;
    for (const CMyIpPartLineEdit* field : m_fields)
        octets.append(field->text());
    return octets.join('.');
}

void CMyIpAddrEdit::setEnabled(bool enable)
{
    // The fields and dots are switched, while the widget's own enabled flag stays as it was.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setEnabled(enable);
}

void CMyIpAddrEdit::setStyleSheet(const QString& sheet)
{
    for (CMyIpPartLineEdit* field : m_fields)
        field->setStyleSheet(sheet);
}

QSize CMyIpAddrEdit::sizeHint() const
{
    return minimumSizeHint() + QSize(32, 0);
}

QSize CMyIpAddrEdit::minimumSizeHint() const
{
    m_fields.front()->ensurePolished();
    // With "000" 21 pixels wide this is 4 * (21 + 12) = 132, and sizeHint() adds 32.
    return {4 * (fontMetrics().horizontalAdvance("000") + 2 * kDotWidth), m_fields.front()->sizeHint().height()};
}

void CMyIpAddrEdit::onKeyPressLeftOrRight(int key, int index)
{
    if (index >= 0 && size_t(index) < m_fields.size())
        m_fields[size_t(index)]->setEditCursorPosition(key);
}

void CMyIpAddrEdit::resizeEvent(QResizeEvent*)
{
    const int quarter = width() / 4;
    int x = 0;
    for (CMyIpPartLineEdit* field : m_fields) {
        // The last field takes the rounding remainder: a width of 203 gives 50, 50, 50 and 53.
        field->setGeometry(x, 0, field == m_fields.back() ? width() - x : quarter, height());
        x += quarter;
    }
    x = quarter;
    for (QLabel* dot : m_dots) {
        dot->setGeometry(x - kDotWidth / 2, 1, kDotWidth, height() - 2);
        x += quarter;
    }
}
