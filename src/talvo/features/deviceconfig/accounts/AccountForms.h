// What the account dialogs share: the names of the rights, the table in which they are ticked, the rules for names and
// passwords, and the texts of the device's answers.
#pragma once

#include "Binding.h"

#include <records/config/Accounts.h>
#include <records/config/CommandIds.h>

#include <QByteArrayList>
#include <QObject>

class QLineEdit;
class QStandardItemModel;
class QTableView;

namespace accounts {

constexpr int kMostUsers = std::extent_v<decltype(_USER_MANAGE_INFO::Users)>;
constexpr int kMostGroups = std::extent_v<decltype(_USER_MANAGE_INFO::Groups)>;
constexpr int kTextField = 32; // bytes of a name, memo or password, with the closing zero
// Characters that the edits take.
constexpr int kNewNameLength = 15; // of a group, and of a new user
constexpr int kUserNameLength = 16;
constexpr int kMemoLength = 25;
constexpr int kPasswordLength = 16;
// The device's own user, which is not offered on a channel.
inline constexpr char kDefaultUser[] = "default";

// The right as the operator reads it; a key that the program does not know is shown as it is.
QString rightName(const QByteArray& key);

// A name or key exactly as the device wrote it, and back. The bytes are what identifies an account.
template <std::size_t N>
QByteArray bytesOf(const char (&field)[N])
{
    const std::string_view text = records::textOf(field);
    return QByteArray(text.data(), static_cast<int>(text.size()));
}
template <std::size_t N>
void setBytes(char (&field)[N], const QByteArray& bytes)
{
    records::setText(field, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

template <class Record>
QByteArrayList rightsOf(const Record& record)
{
    QByteArrayList keys;
    for (int i = 0; i < records::usedCount(record.RightCount, record.Rights); ++i)
        keys.append(bytesOf(record.Rights[i]));
    return keys;
}
template <class Record>
void setRights(Record& record, const QByteArrayList& keys)
{
    std::memset(record.Rights, 0, sizeof record.Rights);
    record.RightCount = records::usedCount(keys.size(), record.Rights);
    for (int i = 0; i < record.RightCount; ++i)
        setBytes(record.Rights[i], keys[i]);
}

// Names of users and groups: not empty once trimmed, not beginning with "&", and without . [ ] % " or \.
bool isTrueName(const QString& name);
// 8 to 16 letters, digits and special characters, with at least one of each kind.
bool meetsPasswordRule(const QString& password);

// What the dialog that sent the operation tells of its answer, translated.
QString resultText(DeviceConfigCommand operation, int result);

// A line edit for a name, memo or password: at most so many characters, and as many bytes as its field holds. A longer
// text that the device sent is shown whole.
QLineEdit* textEdit(const QString& name, int maxCharacters, bool password = false);
void showWhole(QLineEdit* edit, const QString& text, int maxCharacters);
// Such an edit as a bound control.
Binding::End textControl(QLineEdit* edit, int maxCharacters);

// The right table of a dialog: a numbered row with a tick for each key, and the key's name.
class RightTable : public QObject {
    Q_OBJECT

public:
    RightTable(QTableView* view, const char* context);

    void setKeys(const QByteArrayList& keys); // none ticked
    const QByteArrayList& keys() const { return m_keys; }
    // Ticks the rows whose key is held, and unticks the others.
    void tick(const QByteArrayList& held);
    void tickAll(bool ticked);
    QByteArrayList ticked() const;

    // The table as a bound control, whose value is the ticked keys.
    Binding::End control();
    QTableView* view() const;

private:
    QStandardItemModel* m_model;
    QByteArrayList m_keys;
};

// The keys of a record's rights as the other end of the table's binding.
template <class Locate>
Binding::End rightsField(Locate locate)
{
    return {[locate] {
                const auto* record = locate();
                return record ? QVariant(rightsOf(*record).join('\0')) : QVariant();
            },
            [locate](const QVariant& value) {
                if (auto* record = locate()) {
                    const QByteArray joined = value.toByteArray();
                    setRights(*record, joined.isEmpty() ? QByteArrayList() : joined.split('\0'));
                }
            }};
}

// A name field as the bytes that the device wrote, for a list whose items carry them as their data.
template <class Locate>
Binding::End nameField(Locate locate)
{
    return {[locate] {
                const auto* field = locate();
                return field ? QVariant(bytesOf(*field)) : QVariant();
            },
            [locate](const QVariant& value) {
                if (auto* field = locate())
                    setBytes(*field, value.toByteArray());
            }};
}

} // namespace accounts
