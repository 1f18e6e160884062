#include "CAccountDialog.h"

#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"

#include <QLineEdit>

#include <QTableView>

CAccountDialog::CAccountDialog(const QString& className, QWidget* page)
    : CBoxDialog(className, page, Draggable)
    , m_context(className.toLatin1())
{
    hide();
}

bool CAccountDialog::setUp(ConfigLink* link, const _USER_MANAGE_INFO& accounts)
{
    if (!link)
        return false;
    m_link = link;
    m_onChannel = link->selection().channel != -1;
    m_original = std::make_unique<_USER_MANAGE_INFO>(accounts);
    m_accounts = std::make_unique<_USER_MANAGE_INFO>(accounts);
    fillForm();
    return true;
}

void CAccountDialog::answered(DeviceConfigCommand operation, int result, AfterAnswer after, const QString& entry)
{
    const QString text = accounts::resultText(operation, result);
    if (after == StayOpen)
        FancyMessageBox::showMessage(
            result > 0 || entry.isEmpty()
                ? text
                : tr("%1: %2", "the entry whose change was refused, and why").arg(entry, text));
    else
        onAnswer(operation, result);
    if (result > 0)
        emit accountsChanged();
}

void CAccountDialog::onAnswer(DeviceConfigCommand operation, int result)
{
    FancyMessageBox::showMessage(accounts::resultText(operation, result));
    if (result > 0)
        accept();
}

void CAccountDialog::tell(const char* source, QWidget* control) const
{
    refuse(control, text(source));
}

QString CAccountDialog::text(const char* source) const
{
    return QCoreApplication::translate(context(), source);
}

bool CAccountDialog::checkPassword(QLineEdit* password, QLineEdit* confirmation, const char* mismatchText) const
{
    if (password->text() != confirmation->text()) {
        tell(mismatchText, confirmation);
        return false;
    }
    if (!accounts::meetsPasswordRule(password->text()))
        return refuse(password, tr("Password must be minimum 8 digit and maximum 16 digit with the combination of "
                                   "character, number and special character"));
    return true;
}

QList<int> CAccountDialog::offeredUsers() const
{
    QList<int> users;
    const _USER_MANAGE_INFO& block = *m_accounts;
    for (int user = 0; user < records::usedCount(block.UserCount, block.Users); ++user) {
        if (!(m_onChannel && records::textOf(block.Users[user].Name) == accounts::kDefaultUser))
            users.append(user);
    }
    return users;
}

QStringList CAccountDialog::userNames(const QList<int>& users) const
{
    QStringList names;
    for (int user : users)
        names.append(FixedText::read(m_accounts->Users[user].Name));
    return names;
}

QStringList CAccountDialog::groupNames() const
{
    QStringList names;
    const _USER_MANAGE_INFO& block = *m_accounts;
    for (int group = 0; group < records::usedCount(block.GroupCount, block.Groups); ++group)
        names.append(FixedText::read(block.Groups[group].Name));
    return names;
}

QCheckBox* CAccountDialog::selectAllBox(accounts::RightTable& table)
{
    QCheckBox* box = form::checkBox("checkBoxSelectAll", tr("SelectAll"));
    connect(box, &QCheckBox::stateChanged, this, [&table](int state) { table.tickAll(state == Qt::Checked); });
    return box;
}

QTableView* CAccountDialog::rightView()
{
    return form::make<QTableView>("tableViewRight");
}

void CAccountDialog::finishForm(QLayout* layout, QSize size)
{
    form::fill(this, layout, QMargins(40, 20, 40, 30));
    resize(size);
}
