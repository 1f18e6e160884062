#pragma once

#include <QLineEdit>

// One octet of a CMyIpAddrEdit. It hands the focus on when it is complete, and at its ends.
class CMyIpPartLineEdit : public QLineEdit {
    Q_OBJECT
    // The style sheet joins the four fields into one box by this.
    Q_PROPERTY(int octet MEMBER m_index CONSTANT)

public:
    CMyIpPartLineEdit(QWidget* parent, int index);

    void set_nexttab_edit(CMyIpPartLineEdit* next) { m_next = next; }
    // Takes the focus, with the cursor at the side that `key` came from.
    void setEditCursorPosition(int key);

signals:
    void keyPressLeftOrRight(int key, int index);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void text_edited(const QString& text);
    void advance(bool byTyping);

    int m_index;
    CMyIpPartLineEdit* m_next = nullptr;
    bool m_reachedByTyping = false;
};
