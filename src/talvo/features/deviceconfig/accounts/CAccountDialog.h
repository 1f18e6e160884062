#pragma once

#include "AccountForms.h"
#include "Bindings.h"
#include "CBoxDialog.h"
#include "ConfigLink.h"
#include "EntryChooser.h"
#include "FixedText.h"

#include <records/config/Commands.h>

#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QTableView;

// The frame of the account dialogs of the user manager. Each opening takes a copy of the page's account block, on which
// the dialog works; an operation goes to the device through the page's link, and only its own answer comes back.
class CAccountDialog : public CBoxDialog {
    Q_OBJECT

public:
    // Prepares an opening for the device of the link; false when there is nothing to work on.
    bool setUp(ConfigLink* link, const _USER_MANAGE_INFO& accounts);

signals:
    // The device took an operation: the page reads the accounts again.
    void accountsChanged();

protected:
    CAccountDialog(const QString& className, QWidget* page);

    // The copy of the block, as it came (or as the device took it while the dialog stayed open) and as it is being
    // edited.
    const _USER_MANAGE_INFO& original() const { return *m_original; }
    _USER_MANAGE_INFO& original() { return *m_original; }
    _USER_MANAGE_INFO& accounts() { return *m_accounts; }
    Bindings& bindings() { return m_bindings; }
    bool onChannel() const { return m_onChannel; }

    // Fills the form for a new opening.
    virtual void fillForm() = 0;
    // Shows the text of the answer; a success closes the dialog unless it overrides this.
    virtual void onAnswer(DeviceConfigCommand operation, int result);

    // Then, if given, learns the answer of this one operation after the dialog has shown it. With StayOpen only the
    // answer's text is shown, and a refusal names the entry, which the dialog may no longer show by then.
    enum AfterAnswer { AsDialogDoes, StayOpen };
    template <DeviceConfigCommand operation>
    void send(const ConfigRecord<operation>& record, std::function<void(int result)> then = {},
              AfterAnswer after = AsDialogDoes, const QString& entry = {})
    {
        if (m_link)
            m_link->send<operation>(record, this, [this, then = std::move(then), after, entry](int result) {
                answered(operation, result, after, entry);
                if (then)
                    then(result);
            });
    }
    // What a change of one entry does once the device took it: the entry's next change names it as the device now
    // knows it, and so does its chooser.
    template <typename Entry, std::size_t Count>
    std::function<void(int result)> keepWhenTaken(Entry (_USER_MANAGE_INFO::*entries)[Count], int entry,
                                                  const Entry& taken, EntryChooser* chooser)
    {
        return [this, entries, entry, taken, chooser](int result) {
            if (result <= 0)
                return;
            (original().*entries)[entry] = taken;
            chooser->setTaken(entry, QByteArray(reinterpret_cast<const char*>(&taken), sizeof taken));
            if (const int item = chooser->findData(entry); item >= 0)
                chooser->setItemText(item, FixedText::read(taken.Name));
        };
    }
    // Tells the operator, in the words of the dialog's own class; the shared bases say theirs with their tr().
    // Shows the text, translated; a complaint focuses the control that it names.
    void tell(const char* text, QWidget* control = nullptr) const;
    QString text(const char* source) const;
    // The dialog's own context of translation, its class's name, known already while its bases are built.
    const char* context() const { return m_context.constData(); }

    // A new password and its confirmation: the same, and meeting the password rule.
    bool checkPassword(QLineEdit* password, QLineEdit* confirmation, const char* mismatchText) const;

    // The indexes of the users to offer: on a channel the device's "default" user is left out.
    QList<int> offeredUsers() const;
    QStringList userNames(const QList<int>& users) const;
    QStringList groupNames() const;

    // Form parts that several dialogs have.
    QCheckBox* selectAllBox(accounts::RightTable& table);
    static QTableView* rightView();
    void finishForm(QLayout* layout, QSize size);

private:
    void answered(DeviceConfigCommand operation, int result, AfterAnswer after, const QString& entry);

    QByteArray m_context;
    QPointer<ConfigLink> m_link;
    std::unique_ptr<_USER_MANAGE_INFO> m_original;
    std::unique_ptr<_USER_MANAGE_INFO> m_accounts;
    Bindings m_bindings;
    bool m_onChannel = false;
};
