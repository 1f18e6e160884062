/*
 * Shows one user's record and sends changes of name, password or rights to CGlobalLogic.
 * initWithInfo must come first, as the handlers work on the record it stores. The boxes are only a
 * draft: showRecord refills them from the record on cancel and after each call that asks for a new
 * name or password, and the record changes only when modifyUser returns a positive number. An
 * untouched password box holds a placeholder, which is passed on as it stands.
 */
#include "CUserInfoWidget.h"

#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "CStyleManager.h"
#include "CUserAuthorityWidget.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"
#include "SavedPassword.h"

#include <QKeyEvent>

namespace {

Halden_UserInfo loggedInUser()
{
    Halden_UserInfo user;
    // Set beforehand, so that a call that fills in nothing leaves an operator, for whom
    // initWithInfo disables editing.
    user.userType = UserType::Operator;
    CGlobalLogic::Instance()->getCurrentUser(&user);
    return user;
}

// The saved login names the folder of the user's settings, and fills the login dialog at the next start.
void updateSavedLogin(const Halden_UserInfo& user)
{
    const QString password =
        CMainIni::isSavePassword() ? SavedPassword::encipher(FixedText::read(user.password)) : QString();
    CMainIni::setUser(FixedText::read(user.userName), password, user.accountKind);
}

// Picks out the events that select, copy or paste text, mouse moves included because dragging
// marks text. eventFilter swallows them in the two password boxes. The type is tested first, since
// the cast is valid for key events only.
bool selectsOrPastes(const QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        return key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Copy)
               || key->matches(QKeySequence::Paste);
    }
    return event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove;
}

} // namespace

CUserInfoWidget::CUserInfoWidget(QWidget* parent)
    : QWidget(parent)
    , m_rights(new CUserAuthorityWidget(this))
{
    m_ui.setupUi(this);
    setEditStyle(false);

    for (QLineEdit* edit : {m_ui.lineEditPassword, m_ui.lineEditConfirmPsw}) {
        edit->installEventFilter(this);
        // The textEdited signal comes only from the user's editing, textChanged from setText as
        // well. So showRecord does not set off the removal of the placeholder, while the match
        // mark follows both.
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { onPasswordEdited(edit); });
        connect(edit, &QLineEdit::textChanged, this, &CUserInfoWidget::updateMatch);
    }
    connect(m_ui.lineEditName, &QLineEdit::textEdited, this, &CUserInfoWidget::onEditUserName);
    connect(m_ui.toolButtonEdit, &QToolButton::clicked, this, [this] { setEditStyle(true); });
    connect(m_ui.toolButtonOK, &QToolButton::clicked, this, &CUserInfoWidget::onOK);
    connect(m_ui.toolButtonCancel, &QToolButton::clicked, this, &CUserInfoWidget::onCancel);
    connect(m_ui.toolButtonUser, &QToolButton::clicked, this, &CUserInfoWidget::onEditUserAuthority);
    connect(m_ui.removeButton, &QToolButton::clicked, this, [this] { emit removeUser(m_user.userId); });
    connect(m_rights, &CUserAuthorityWidget::setUserInfo, this, &CUserInfoWidget::onSetUserInfo);
}

void CUserInfoWidget::initWithInfo(const Halden_UserInfo& user)
{
    m_user = user;
    showRecord();

    const bool administrator = user.userType == UserType::Administrator;
    m_ui.toolButtonUser->setIcon(
        CStyleManager::icon(administrator ? "/buttons/user_admin.png" : "/buttons/user_operator.png"));
    m_ui.removeButton->setHidden(administrator);

    const Halden_UserInfo self = loggedInUser();
    m_ui.currentUserTag->setHidden(self.userId != user.userId);
    m_ui.toolButtonUser->setEnabled(self.userType == UserType::Administrator);
    m_ui.toolButtonEdit->setEnabled(self.userType == UserType::Administrator);
}

// The confirmation is filled in as well, so that a user can be renamed without knowing the password.
void CUserInfoWidget::showRecord()
{
    m_acceptedName = FixedText::read(m_user.userName);
    m_ui.lineEditName->setText(m_acceptedName);
    const QString password = m_user.password[0] ? kUnchangedPassword : "";
    m_ui.lineEditPassword->setText(password);
    m_ui.lineEditConfirmPsw->setText(password);
}

void CUserInfoWidget::setEditStyle(bool edit)
{
    m_editing = edit;
    m_ui.toolButtonEdit->setHidden(edit);
    m_ui.lineEditName->setEnabled(edit);
    m_ui.lineEditPassword->setEnabled(edit);
    for (QWidget* widget : std::initializer_list<QWidget*>{m_ui.labelConfirm, m_ui.lineEditConfirmPsw,
                                                           m_ui.toolButtonOK, m_ui.toolButtonCancel})
        widget->setHidden(!edit);
    // Needed although no text has changed, because the mark also depends on m_editing.
    updateMatch();
    if (edit)
        m_ui.lineEditName->setFocus();
}

void CUserInfoWidget::updateMatch()
{
    const bool match = m_ui.lineEditPassword->text() == m_ui.lineEditConfirmPsw->text();
    m_ui.labelConfirmRight->setHidden(!m_editing || !match);
    m_ui.toolButtonOK->setEnabled(match);
}

// Says what is wrong with a name that is not.
bool CUserInfoWidget::isTrueName(const QString& name)
{
    if (name.trimmed().startsWith('&')) {
        FancyMessageBox::showMessage(tr("user name an not begin with &"));
        return false;
    }
    const QString forbidden = QStringLiteral("<>.[]%\\/|:*'?\"");
    if (std::any_of(name.begin(), name.end(), [&forbidden](QChar c) { return forbidden.contains(c); })) {
        FancyMessageBox::showMessage(tr("User name can not contain <>.[ ] %\"\\ /|:*'?"));
        return false;
    }
    return true;
}

// A refused edit is undone whole by putting back the last accepted text: a / typed after "bob"
// leaves "bob". The setText call sends no textEdited, so this does not call itself again.
void CUserInfoWidget::onEditUserName(const QString& name)
{
    if (isTrueName(name))
        m_acceptedName = name;
    else
        m_ui.lineEditName->setText(m_acceptedName);
}

// The dots of a stored password are no password: the first key replaces all of them, in both boxes.
void CUserInfoWidget::onPasswordEdited(QLineEdit* edit)
{
    const QChar placeholder(kUnchangedPassword[0]);
    // If x is typed after the dots in the password box, x alone stays there and the confirmation
    // is emptied below. The two then differ, and OK is disabled until they match.
    if (edit->text().contains(placeholder))
        edit->setText(edit->text().remove(placeholder));
    if (m_ui.lineEditConfirmPsw->text().contains(placeholder))
        m_ui.lineEditConfirmPsw->clear();
}

void CUserInfoWidget::onOK()
{
    const QString name = m_ui.lineEditName->text();
    const QString password = m_ui.lineEditPassword->text();
    if (name.trimmed().isEmpty()) {
        FancyMessageBox::showMessage(tr("Input username please!"));
        return;
    }
    if (password != m_ui.lineEditConfirmPsw->text()) {
        FancyMessageBox::showMessage(tr("Two input password inconsistency!"));
        return;
    }

    // The user is addressed by the old name, which m_user still holds, so the record must not be
    // rewritten before this call.
    const int result =
        CGlobalLogic::Instance()->modifyUser(FixedText::read(m_user.userName), name, password, m_user.rights);
    const bool nameTaken = result == ClientResult::UserNameExists || result == ClientResult::DeviceNotExist;
    if (result > 0) {
        FixedText::write(m_user.userName, name);
        // The typed password is not kept in the record. The placeholder or an empty text is enough
        // for showRecord to tell whether there is one.
        FixedText::write(m_user.password, password.isEmpty() ? "" : kUnchangedPassword);
        if (const Halden_UserInfo self = loggedInUser(); self.userId == m_user.userId)
            updateSavedLogin(self);
    } else if (nameTaken) {
        FancyMessageBox::showMessage(tr("the user was exist"));
    } else {
        showRefusal(result);
    }
    // After a success this shows the new name, after a refusal it brings back the old one. A taken
    // name then leaves the boxes open for another try; other outcomes end editing.
    showRecord();
    setEditStyle(nameTaken);
}

void CUserInfoWidget::onCancel()
{
    showRecord();
    setEditStyle(false);
}

void CUserInfoWidget::onEditUserAuthority()
{
    // Drafts are dropped first, so the card is not left half edited behind the modal dialog. On
    // OK, onSetUserInfo has already run when exec returns, as the dialog emits its signal before
    // it accepts.
    onCancel();
    m_rights->onShowUserAuthority(m_user);
    m_rights->exec();
}

void CUserInfoWidget::onSetUserInfo(const Halden_UserInfo& user)
{
    const QString name = FixedText::read(m_user.userName);
    // Only the rights are new: the same name is given as old and new, and the placeholder stands
    // in for a password.
    const int result = CGlobalLogic::Instance()->modifyUser(name, name, kUnchangedPassword, user.rights);
    if (result > 0)
        m_user.rights = user.rights;
    else
        showRefusal(result);
}

void CUserInfoWidget::showRefusal(int result)
{
    FancyMessageBox::showMessage(tr("User edit error!") + QString::number(result));
}

bool CUserInfoWidget::eventFilter(QObject* watched, QEvent* event)
{
    return selectsOrPastes(event) || QWidget::eventFilter(watched, event);
}
