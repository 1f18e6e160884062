/*
 * Switches one set of bound controls between the entries of a record. A pick runs from onPicked()
 * through leaveShown(), which stores the controls and may ask about the edits, to showEntry(),
 * which reloads the controls and remembers the new entry's bytes. During a switch m_item changes
 * between those two steps, so entry() names the old entry while it is being left and the new one
 * once it is shown.
 */
#include "EntryChooser.h"

#include "CConfigPageBase.h"
#include "CMessageBox.h"

#include <QSignalBlocker>

EntryChooser::EntryChooser(const QString& objectName, Bindings& bindings, Policy policy, QWidget* parent)
    : QComboBox(parent)
    , m_bindings(bindings)
    , m_policy(policy)
{
    setObjectName(objectName);
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, &EntryChooser::onPicked);
    // What a save sent, or what came anew, is what a later switch compares with and puts back.
    connect(&bindings, &Bindings::settled, this, [this] {
        // This has to come before rememberShown(), which prefers the bytes in m_sent to those in
        // the record.
        m_sent.clear();
        rememberShown();
        m_settled.clear();
        for (int item = 0; item < count(); ++item) {
            const int entry = itemData(item).toInt();
            if (const auto [place, size] = bytesOf(entry); place)
                m_settled.insert(entry, QByteArray(place, static_cast<int>(size)));
        }
    });
}

std::pair<char*, std::size_t> EntryChooser::bytesOf(int entry) const
{
    return m_entryBytes ? m_entryBytes(entry) : std::pair<char*, std::size_t>();
}

QStringList EntryChooser::editedEntries() const
{
    QStringList names;
    for (int item = 0; item < count(); ++item) {
        const int entry = itemData(item).toInt();
        const auto settled = m_settled.find(entry);
        const auto [place, size] = bytesOf(entry);
        const bool written =
            place && settled != m_settled.end() && QByteArray::fromRawData(place, static_cast<int>(size)) != *settled;
        // Edits still in the controls have not reached the record, so comparing bytes misses them;
        // the bindings are asked for the shown entry alone.
        if (written || (item == m_item && m_bindings.isEdited()))
            names << itemText(item);
    }
    return names;
}

void EntryChooser::setEntries(const QStringList& names, const QList<int>& entries)
{
    Q_ASSERT(entries.isEmpty() || entries.size() == names.size());
    {
        // Clearing and filling move the current index, and onPicked() would then store the old
        // controls into an entry.
        const QSignalBlocker quiet(this);
        clear();
        m_sent.clear();
        for (int item = 0; item < names.size(); ++item)
            addItem(names[item], entries.isEmpty() ? item : entries[item]);
        m_item = names.isEmpty() ? -1 : 0;
        setCurrentIndex(m_item);
    }
    showEntry();
}

void EntryChooser::showEntry()
{
    m_bindings.show();
    rememberShown();
    emit entryShown(entry());
}

void EntryChooser::setTaken(int entry, const QByteArray& taken)
{
    // The device holds what it took: what the entry holds besides, edited or sent since, is still an edit of it.
    const auto [place, size] = bytesOf(entry);
    if (place && QByteArray::fromRawData(place, static_cast<int>(size)) != taken)
        m_sent.insert(entry, taken);
    else
        m_sent.remove(entry);
    // A later No then goes back to what the device took.
    if (entry == this->entry())
        m_shownBytes = taken;
}

void EntryChooser::rememberShown()
{
    m_shownBytes = m_sent.value(entry());
    // Without bytes waiting in m_sent, the record itself is the measure.
    if (m_shownBytes.isEmpty()) {
        if (const auto [place, size] = bytesOf(entry()); place)
            m_shownBytes = QByteArray(place, static_cast<int>(size));
    }
}

bool EntryChooser::leaveShown()
{
    if (m_policy == KeepEdits || !m_entryBytes)
        return m_bindings.store();

    // The controls go into the record first, since the comparison below looks at the record's
    // bytes alone.
    if (!m_bindings.store())
        return false;
    const auto [place, size] = m_entryBytes(entry());
    if (!place || m_shownBytes.size() != int(size) || std::memcmp(m_shownBytes.constData(), place, size) == 0)
        return true;
    if (m_policy == SaveBeforeSwitch) {
        bool sent = false;
        const bool leave = CConfigPageBase::askToSaveEdits(this, itemText(m_item), [this, &sent] {
            sent = m_save && m_save();
            return sent;
        });
        // The bytes from before the edit stay the measure for this entry until setTaken() brings
        // newer ones.
        if (sent)
            m_sent.insert(entry(), m_shownBytes);
        else if (leave) { // No: the entry as it was shown
            std::memcpy(place, m_shownBytes.constData(), size);
            m_sent.remove(entry());
        }
        return leave;
    }
    const int answer = CMessageBox::question(this, tr("Prompt"), tr("Keep the changes of %1?").arg(itemText(m_item)),
                                             tr("Yes"), tr("No"), tr("Cancel"), 0, 2);
    // Answers count the buttons from 0: Yes leaves the stored edits in place, 1 takes them back, 2
    // stays on this entry.
    if (answer == 1)
        std::memcpy(place, m_shownBytes.constData(), size);
    return answer != 2;
}

void EntryChooser::onPicked(int index)
{
    if (index == m_item || index < 0)
        return;
    if (m_item >= 0 && !leaveShown()) {
        const QSignalBlocker quiet(this);
        setCurrentIndex(m_item);
        return;
    }
    m_item = index;
    showEntry();
}
