#pragma once

#include "Bindings.h"

#include <QComboBox>
#include <QHash>

// A list that picks which entry of a record with several (inputs, outputs, users, alarm centres) the page's controls
// show. The controls are bound to fields of the shown entry:
//
//     m_chooser = new EntryChooser("comboBoxProtoType", bindings(), EntryChooser::KeepEdits);
//     const auto centers = [this]() -> auto& { return record().entries; };
//     m_chooser->setEntryArray(centers);
//     bind(m_server, m_chooser->field(centers, &Entry::serverAddress));
//     ...
//     m_chooser->setEntries(names, entries); // in fill()
//
// When the operator picks another entry, the edits of the one shown are stored into it first (a refused check puts
// the list back and shows its message), or, with AskAboutEdits, the operator is asked whether to keep them; No
// puts the entry back as it was shown and Cancel stays. With SaveBeforeSwitch, for a form that sends only the entry
// shown, the operator is asked whether to save them first: Yes sends them through setSave()'s function, No puts the
// entry back and Cancel stays. Edits are never dropped unasked.
class EntryChooser : public QComboBox {
    Q_OBJECT

public:
    enum Policy { KeepEdits, AskAboutEdits, SaveBeforeSwitch };

    EntryChooser(const QString& objectName, Bindings& bindings, Policy policy, QWidget* parent = nullptr);

    // The record's array of entries, given as a function that returns it, so that an entry's edits can be seen and
    // put back.
    template <class Entries>
    void setEntryArray(Entries entries)
    {
        using Array = std::remove_reference_t<decltype(entries())>;
        static_assert(std::is_array_v<Array> && std::is_trivially_copyable_v<Array>);
        setEntryBytes([entries](int entry) -> std::pair<char*, std::size_t> {
            if (entry < 0 || entry >= int(std::extent_v<Array>))
                return {nullptr, 0};
            return {reinterpret_cast<char*>(&entries()[entry]), sizeof(entries()[entry])};
        });
    }
    // The same for entries that are not one array: where the entry lies in the record, or null.
    void setEntryBytes(std::function<std::pair<char*, std::size_t>(int entry)> entryBytes)
    {
        m_entryBytes = std::move(entryBytes);
    }

    // For SaveBeforeSwitch: sends the edits of the entry shown; false when it sent nothing (a refusal that it told).
    void setSave(std::function<bool()> save) { m_save = std::move(save); }
    // For SaveBeforeSwitch: the device has taken the entry as these bytes of it. Until then, an entry whose edits were
    // sent still counts them as edits when it is shown again.
    void setTaken(int entry, const QByteArray& taken);

    // Where a field of the shown entry lies, for a binding; null while no entry, or one beyond the array, is shown.
    template <class Entries, class Member>
    auto field(Entries entries, Member member) const
    {
        return [this, entries, member] {
            auto& array = entries();
            using Field = std::remove_reference_t<decltype(array[0].*member)>;
            const int shown = entry();
            const bool inside = shown >= 0 && shown < int(std::extent_v<std::remove_reference_t<decltype(array)>>);
            return inside ? &(array[shown].*member) : static_cast<Field*>(nullptr);
        };
    }

    // Fills the list without asking or storing anything and shows its first item. Each item stands for the entry of
    // the same position in `entries`, or for its own position when `entries` is empty (an entry that the device does
    // not offer gets no item).
    void setEntries(const QStringList& names, const QList<int>& entries = {});
    // The entry the controls show; -1 when the list is empty.
    int entry() const { return m_item < 0 ? -1 : itemData(m_item).toInt(); }
    // Whether the chooser picks for the controls of these bindings.
    bool serves(const Bindings& bindings) const { return &bindings == &m_bindings; }
    // The names of the entries edited since the record came or was last sent: in the record, or in the controls of the
    // one shown.
    QStringList editedEntries() const;

signals:
    // The controls now show this entry.
    void entryShown(int entry);

private:
    void onPicked(int index);
    void showEntry();
    void rememberShown();
    // Where the entry lies in the record; null when it lies nowhere.
    std::pair<char*, std::size_t> bytesOf(int entry) const;
    bool leaveShown();

    Bindings& m_bindings;
    Policy m_policy;
    int m_item = -1; // the item whose entry the controls show
    std::function<std::pair<char*, std::size_t>(int)> m_entryBytes;
    std::function<bool()> m_save;
    QByteArray m_shownBytes;          // the entry as it was shown
    QHash<int, QByteArray> m_settled; // every entry as the record came or was last sent
    QHash<int, QByteArray> m_sent;    // entries whose edits were sent and not yet taken, each as the device holds it
};
