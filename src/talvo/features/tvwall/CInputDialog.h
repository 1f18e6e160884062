#pragma once

#include "CBoxDialog.h"

#include <QLineEdit>

class CDecCofingPanel;
class QLabel;

// Asks for the name of a new TV-wall scheme. It refuses an empty name and one that a scheme of the panel has, and
// keeps the characters that cannot stand in a file name from being typed.
class CInputDialog : public CBoxDialog {
    Q_OBJECT

public:
    // The field's text, also when the dialog was cancelled; `ok` tells which. A parent that is a TV-wall panel is
    // asked whether a name is taken.
    static QString getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                           const QString& text, bool* ok);

    explicit CInputDialog(QWidget* parent = nullptr);

    QLineEdit* field() const { return m_leText; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_lbPrompt;
    QLineEdit* m_leText;
    CDecCofingPanel* m_schemePanel = nullptr;
};
