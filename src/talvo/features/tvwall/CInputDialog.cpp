/*
 * Runs a modal prompt for a scheme name and checks the name before letting the dialog close.
 * getText() builds the dialog on the stack, hands it the panel to ask about taken names, and
 * returns the field's text once exec() ends. Typed keys pass through eventFilter() before the
 * field sees them, and the OK button leads to accept(), where the name is checked as a whole.
 */
#include "CInputDialog.h"

#include "CDecCofingPanel.h"
#include "Form.h"

#include <QKeyEvent>
#include <QMessageBox>

namespace {

// The characters that a file name cannot hold.
bool isForbidden(int key)
{
    switch (key) {
    case Qt::Key_QuoteDbl:
    case Qt::Key_Asterisk:
    case Qt::Key_Slash:
    case Qt::Key_Colon:
    case Qt::Key_Less:
    case Qt::Key_Greater:
    case Qt::Key_Question:
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
        return true;
    default:
        return false;
    }
}

} // namespace

QString CInputDialog::getText(QWidget* parent, const QString& title, const QString& label, QLineEdit::EchoMode mode,
                              const QString& text, bool* ok)
{
    CInputDialog dialog(parent);
    // Null for a parent of another class or none at all; accept() then skips the check for a taken
    // name.
    dialog.m_schemePanel = qobject_cast<CDecCofingPanel*>(parent);
    dialog.setWindowTitle(title);
    dialog.m_lbPrompt->setText(label);
    dialog.m_leText->setEchoMode(mode);
    dialog.m_leText->setText(text);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (ok)
        *ok = accepted;
    return dialog.m_leText->text();
}

CInputDialog::CInputDialog(QWidget* parent)
    : CBoxDialog("CInputDialog", parent)
{
    setWindowTitle(tr("New Scheme"));
    QToolButton* ok = form::primaryButton(tr("OK"), "btnOK");
    QToolButton* cancel = form::button(tr("Cancel"), "btnCancel");
    auto* layout = form::grid({
        {form::span(m_lbPrompt = form::label({}, "lbPrompt"), 2)},
        {form::span(m_leText = form::lineEdit("leText"), 2)},
        {ok, cancel},
    });
    layout->setSpacing(10);
    form::fill(this, layout, QMargins(40, 60, 40, 20));
    // The casts give the braced list one common element type, which the loop needs to deduce it.
    for (QWidget* control : {static_cast<QWidget*>(m_lbPrompt), static_cast<QWidget*>(m_leText),
                             static_cast<QWidget*>(ok), static_cast<QWidget*>(cancel)})
        control->setMinimumHeight(25);
    // Tool buttons do not grow by default; expanding lets both share the row's width.
    ok->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cancel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(243);
    m_leText->installEventFilter(this);
    connect(ok, &QToolButton::clicked, this, &CInputDialog::accept);
    connect(cancel, &QToolButton::clicked, this, &CInputDialog::reject);
}

// A refused name returns before the base class's accept(), so the dialog stays open with the text
// still in the field.
void CInputDialog::accept()
{
    const QString name = m_leText->text();
    if (name.isEmpty()) {
        QMessageBox::warning(this, tr("Prompt"), tr("Scheme name can't be empty"));
        return;
    }
    if (m_schemePanel && m_schemePanel->getSechemeNameExisting(name)) {
        QMessageBox::warning(this, tr("Prompt"), tr("Scheme name has existing"));
        return;
    }
    CBoxDialog::accept();
}

bool CInputDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the key press, so the character never gets into the field.
    if (watched == m_leText && event->type() == QEvent::KeyPress && isForbidden(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return CBoxDialog::eventFilter(watched, event);
}
