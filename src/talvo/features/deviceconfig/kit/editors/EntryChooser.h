#pragma once

#include "Bindings.h"

#include <QComboBox>

// A list that picks which entry of a record with several (inputs, outputs, users, alarm centres) the page's controls
// show. The controls are bound with fields located through entry():
//
//     m_chooser = new EntryChooser("comboBoxCenter", bindings(), EntryChooser::KeepEdits);
//     m_chooser->setEntryBytes([this](int entry) { return &record().centers[entry]; });
//     bind(m_server, [this] { return &record().centers[m_chooser->entry()].server; });
//     ...
//     m_chooser->setEntries(names); // in fill()
//
// When the operator picks another entry, the edits of the one shown are stored into it first (a refused check puts
// the list back and shows its message), or, with AskAboutEdits, the operator is asked whether to keep them; No
// puts the entry back as it was shown and Cancel stays. Edits are never dropped unasked.
class EntryChooser : public QComboBox {
    Q_OBJECT

public:
    enum Policy { KeepEdits, AskAboutEdits };

    EntryChooser(const QString& objectName, Bindings& bindings, Policy policy, QWidget* parent = nullptr);

    // Where an entry lies in the record, so that its edits can be seen and dropped; needed for AskAboutEdits.
    template <class Locate>
    void setEntryBytes(Locate locate)
    {
        m_entryBytes = [locate](int entry) {
            auto* place = locate(entry);
            static_assert(std::is_trivially_copyable_v<std::remove_pointer_t<decltype(place)>>);
            return std::make_pair(reinterpret_cast<char*>(place), sizeof(*place));
        };
    }

    // Fills the list without asking or storing anything and shows its first item. Each item stands for the entry of
    // the same position in `entries`, or for its own position when `entries` is empty (an entry that the device does
    // not offer gets no item).
    void setEntries(const QStringList& names, const QList<int>& entries = {});
    // The entry the controls show; -1 when the list is empty.
    int entry() const { return m_item < 0 ? -1 : itemData(m_item).toInt(); }

signals:
    // The controls now show this entry.
    void entryShown(int entry);

private:
    void onPicked(int index);
    void showEntry();
    bool leaveShown();

    Bindings& m_bindings;
    Policy m_policy;
    int m_item = -1; // the item whose entry the controls show
    std::function<std::pair<char*, std::size_t>(int)> m_entryBytes;
    QByteArray m_shownBytes; // the entry as it was shown
};
