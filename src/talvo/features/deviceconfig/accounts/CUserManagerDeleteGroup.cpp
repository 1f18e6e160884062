#include "CUserManagerDeleteGroup.h"

#include "EntryChooser.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"

CUserManagerDeleteGroup::CUserManagerDeleteGroup(QWidget* page)
    : CAccountDialog("CUserManagerDeleteGroup", page)
    , m_chooser(new EntryChooser("comboBoxGroup", bindings(), EntryChooser::KeepEdits))
    , m_name(form::lineEdit("lineEditGroupName"))
    , m_ok(form::primaryButton(tr("OK")))
{
    m_name->setReadOnly(true); // what is deleted is the group chosen, as the device sent it
    QToolButton* cancel = form::button(tr("Cancel"));
    finishForm(form::column({form::rows({
                                 {form::label(tr("Group"), "labelGroup"), m_chooser},
                                 {form::label(tr("GroupName"), "labelGroupName"), m_name},
                             }),
                             form::stretch, form::buttonRow({m_ok, cancel})},
                            20),
               {484, 267});

    connect(m_chooser, &EntryChooser::entryShown, this, [this](int entry) {
        m_name->setText(entry < 0 ? QString() : FixedText::read(accounts().Groups[entry].Name));
        m_ok->setEnabled(entry >= 0);
    });
    connect(m_ok, &QToolButton::clicked, this, &CUserManagerDeleteGroup::onbtnOK);
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
}

void CUserManagerDeleteGroup::fillForm()
{
    listGroups();
}

void CUserManagerDeleteGroup::listGroups()
{
    m_chooser->setEntries(groupNames());
}

void CUserManagerDeleteGroup::onbtnOK()
{
    const int entry = m_chooser->entry();
    if (entry < 0 || entry >= accounts::kMostGroups)
        return;
    const _USER_GROUP_INFO& group = accounts().Groups[entry];
    // Each answer removes the group that its own request named, whatever was sent or chosen since.
    send<DCC_GROUP_DELETE>(group, [this, sent = accounts::bytesOf(group.Name)](int result) {
        if (result > 0)
            removeGroup(sent);
    });
}

void CUserManagerDeleteGroup::onAnswer(DeviceConfigCommand operation, int result)
{
    FancyMessageBox::showMessage(accounts::resultText(operation, result)); // and the dialog stays open
}

void CUserManagerDeleteGroup::removeGroup(const QByteArray& name)
{
    _USER_MANAGE_INFO& block = accounts();
    if (_USER_GROUP_INFO* deleted = records::findAccount(
            block.Groups, block.GroupCount, std::string_view(name.constData(), static_cast<std::size_t>(name.size()))))
        records::removeAccount(block.Groups, block.GroupCount, deleted);
    listGroups();
}
