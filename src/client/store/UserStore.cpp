/*
 * Keeps the client's users in a database table, gives each a folder under the data folder, and
 * remembers who has logged in. An account is read by selectAccount, which fetches the row, and
 * accountOf, which turns it into a record and refuses names that cannot be folders. Login copies
 * the account into m_current, and add, edit and remove ask that copy for the administrator type
 * before they write. A rename or removal changes the row first and then the folder, within one
 * transaction. m_mutex guards m_current alone and is not held across a database call.
 */
#include "store/UserStore.h"

#include "base/Text.h"
#include "records/client/Results.h"
#include "store/Secrets.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>

namespace halden {

namespace {

constexpr char kFirstAdministrator[] = "admin";

// Refuses what is left of the placeholder when somebody types into it.
bool isValidPassword(const std::string& password)
{
    // The size must stay below the field's, which leaves room for the terminating zero. An empty
    // password passes.
    return password.size() < sizeof Halden_UserInfo::password
           && password.find(kUnchangedPassword[0]) == std::string::npos;
}

} // namespace

UserStore::UserStore(Database& database, const QString& dataFolder)
    : m_database(database)
    , m_dataFolder(dataFolder)
{
    // A name from a restored or edited file would make a path elsewhere of the user's folder, so such a user is never
    // read; with none left, the store starts as an empty one does.
    const auto count = m_database.select("SELECT count(*) FROM users");
    int usableCount = 0;
    for (const Database::Row& row : m_database.select("SELECT name FROM users")) {
        if (isValidUserName(row[0].toString().toStdString()))
            ++usableCount;
        else
            qWarning() << "the stored user" << row[0].toString() << "is ignored: that name cannot be a user's folder";
    }
    // A count yields one row even for an empty table, so no row at all means that the query
    // failed; users may exist then, and nothing is seeded.
    if (!count.empty() && usableCount == 0)
        insert(kFirstAdministrator, "", UserType::Administrator, kAllUserRights);
}

int UserStore::login(const std::string& name, const std::string& password)
{
    std::optional<Account> account = find(name);
    if (!account)
        return ClientResult::UserNotExist;
    if (!passwordMatches(password, account->passwordHash))
        return ClientResult::InvalidPassword;
    // A user who was just added gets a folder only here, at login, which is why moveFolder and
    // setFolderAside accept a missing one.
    QDir().mkpath(folderOf(name));
    // accountOf left the placeholder or nothing in this field.
    setField(account->info.password, password);

    const std::lock_guard lock(m_mutex);
    m_current = account->info;
    return ClientResult::Success;
}

std::optional<Halden_UserInfo> UserStore::current() const
{
    // The copy lets callers go on without the lock. currentHasRight and currentIsAdministrator
    // come through here, so neither may be called with m_mutex held: one thread cannot lock it
    // twice.
    const std::lock_guard lock(m_mutex);
    return m_current;
}

bool UserStore::currentHasRight(int right) const
{
    const auto user = current();
    // The rights are a bit mask: right 3 tests 1 << 3, which is 8. The range is checked first, as
    // a shift by a negative count is undefined.
    return user && right >= 0 && right < kUserRightCount && (user->rights & (1 << right));
}

bool UserStore::currentIsAdministrator() const
{
    const auto user = current();
    return user && user->userType == UserType::Administrator;
}

std::optional<Halden_UserInfo> UserStore::after(long userId) const
{
    // One row at a time, passing over those that cannot be read, so that a step never reads the rest of the table;
    // the ids are row ids, which rise.
    for (qlonglong lastId = userId;;) {
        const std::optional<Database::Row> row = selectAccount("id > ?", lastId);
        if (!row)
            return std::nullopt;
        if (const std::optional<Account> account = accountOf(*row))
            return account->info;
        // With ids 4, 5 and 9, where 5 has an unusable name, after(4) reads row 5, goes on from
        // there and returns user 9.
        lastId = (*row)[0].toLongLong();
    }
}

int UserStore::add(const std::string& name, const std::string& password, int rights)
{
    if (!currentIsAdministrator())
        return ClientResult::NoPower;
    if (!isValidUserName(name) || !isValidPassword(password))
        return ClientResult::InvalidParam;
    // On success this is what Database::insert returned, cast to int, and not
    // ClientResult::Success.
    return exists(name) ? ClientResult::UserNameExists : insert(name, password, UserType::Operator, rights);
}

int UserStore::edit(const std::string& oldName, const std::string& newName, const std::string& password, int rights)
{
    if (!currentIsAdministrator())
        return ClientResult::NoPower;
    const std::optional<Account> account = find(oldName);
    if (!account)
        return ClientResult::UserNotExist;
    // after() hands out this placeholder, so an edit that brings it back unaltered keeps the
    // stored hash. It would fail isValidPassword, hence the separate test.
    const bool keepsPassword = password == kUnchangedPassword;
    if (!isValidUserName(newName) || !(keepsPassword || isValidPassword(password)))
        return ClientResult::InvalidParam;
    // An unchanged name would find the account itself and be refused as taken.
    if (newName != oldName && exists(newName))
        return ClientResult::UserNameExists;

    const QByteArray hash = keepsPassword ? account->passwordHash : hashPassword(password);
    // accountOf fills the password field only where has_password is set, so its first character
    // tells whether there was one.
    const bool hasPassword = keepsPassword ? account->info.password[0] != '\0' : !password.empty();
    // An administrator keeps the full set, whatever the caller passed. The change below captures
    // rights by reference, so this must come before it runs.
    if (account->info.userType == UserType::Administrator)
        rights = kAllUserRights;
    // The folder moves only once the UPDATE has succeeded, and a failed move makes the whole
    // change report false to the transaction.
    const auto change = [&] {
        return m_database.run("UPDATE users SET name = ?, password_hash = ?, has_password = ?, rights = ? WHERE id = ?",
                              {toQt(newName), hash, hasPassword, rights, qlonglong{account->info.userId}})
               && moveFolder(oldName, newName);
    };
    if (hash.isEmpty() || !m_database.transaction(change))
        return ClientResult::UnknownError;
    followEdit(account->info.userId, newName, password, rights);
    return ClientResult::Success;
}

void UserStore::followEdit(long userId, const std::string& name, const std::string& password, int rights)
{
    const std::lock_guard lock(m_mutex);
    // Compared by id, since the edit may just have changed the name that m_current still holds.
    if (!m_current || m_current->userId != userId)
        return;
    setField(m_current->userName, name);
    if (password != kUnchangedPassword)
        setField(m_current->password, password);
    m_current->rights = rights;
}

int UserStore::remove(const std::string& name)
{
    const std::optional<Account> account = find(name);
    if (!account)
        return ClientResult::UserNotExist;
    // An unknown name is reported before a missing right. No administrator can be removed, not
    // even by another one.
    if (!currentIsAdministrator() || account->info.userType == UserType::Administrator)
        return ClientResult::NoPower;
    const bool removed = m_database.transaction(
        [&] { return m_database.run("DELETE FROM users WHERE name = ?", {toQt(name)}) && setFolderAside(name); });
    return removed ? ClientResult::Success : ClientResult::UnknownError;
}

// The first by id of the users that the condition picks, whatever their names.
std::optional<Database::Row> UserStore::selectAccount(const char* condition, const QVariant& value) const
{
    // The condition becomes part of the SQL text, so it must be a fixed string such as "id > ?";
    // what varies is bound as the value. accountOf reads these columns by position, so their order
    // counts.
    const std::string statement = std::string("SELECT id, name, password_hash, has_password, type, rights FROM users")
                                  + " WHERE " + condition + " ORDER BY id LIMIT 1";
    std::vector<Database::Row> rows = m_database.select(statement.c_str(), {value});
    return rows.empty() ? std::nullopt : std::optional(std::move(rows[0]));
}

// Only a user whose name passes the rule is read, since a name becomes a folder's.
std::optional<UserStore::Account> UserStore::accountOf(const Database::Row& row)
{
    if (!isValidUserName(row[1].toString().toStdString()))
        return std::nullopt;
    Account account;
    account.info.userId = row[0].value<long>();
    setField(account.info.userName, row[1].toString().toStdString());
    account.passwordHash = row[2].toByteArray();
    setField(account.info.password, row[3].toBool() ? kUnchangedPassword : "");
    account.info.userType = row[4].toInt();
    account.info.rights = row[5].toInt();
    return account;
}

std::optional<UserStore::Account> UserStore::find(const std::string& name) const
{
    const std::optional<Database::Row> row = selectAccount("name = ?", toQt(name));
    return row ? accountOf(*row) : std::nullopt;
}

int UserStore::insert(const std::string& name, const std::string& password, int type, int rights)
{
    const QByteArray hash = hashPassword(password);
    if (hash.isEmpty())
        return ClientResult::UnknownError;
    // has_password is stored beside the hash because an empty password is hashed as well.
    return static_cast<int>(m_database.insert("INSERT INTO users VALUES (NULL, ?, ?, ?, ?, ?)",
                                              {toQt(name), hash, !password.empty(), type, rights}));
}

QString UserStore::folderOf(const std::string& name) const
{
    return m_dataFolder + "/users/" + toQt(name);
}

bool UserStore::moveFolder(const std::string& oldName, const std::string& newName) const
{
    if (oldName == newName || !QFileInfo::exists(folderOf(oldName)))
        return true;
    // A folder left under the new name goes aside first, so that the rename finds its target free
    // and the logs of two users do not mix.
    return setFolderAside(newName) && QDir().rename(folderOf(oldName), folderOf(newName));
}

// The logs of a removed user are neither destroyed nor inherited by the next user of that name.
bool UserStore::setFolderAside(const std::string& name) const
{
    if (!QFileInfo::exists(folderOf(name)))
        return true;
    const QString aside = m_dataFolder + "/removed-users/";
    // The time, to the millisecond, keeps apart the folders of users who had the same name.
    const QString time = QDateTime::currentDateTime().toString("-yyyyMMdd-hhmmsszzz");
    return QDir().mkpath(aside) && QDir().rename(folderOf(name), aside + toQt(name) + time);
}

} // namespace halden
