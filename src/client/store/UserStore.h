#pragma once

#include "records/client/UserRecords.h"
#include "store/Database.h"

namespace halden {

// The client's own users, their folders, and who is logged in. Results are ClientResult codes.
class UserStore {
public:
    // Seeds the first administrator into an empty store.
    UserStore(Database& database, const QString& dataFolder);

    int login(const std::string& name, const std::string& password);
    // With the password as it was typed, which is kept in memory only.
    std::optional<Halden_UserInfo> current() const;
    bool currentHasRight(int right) const;

    bool exists(const std::string& name) const { return find(name).has_value(); }
    // The user with the lowest id above this one, with kUnchangedPassword in place of any password.
    std::optional<Halden_UserInfo> after(long userId) const;

    // These three are for administrators.
    int add(const std::string& name, const std::string& password, int rights);
    int edit(const std::string& oldName, const std::string& newName, const std::string& password, int rights);
    int remove(const std::string& name);

private:
    struct Account {
        Halden_UserInfo info;
        QByteArray passwordHash;
    };

    std::optional<Database::Row> selectAccount(const char* condition, const QVariant& value) const;
    static std::optional<Account> accountOf(const Database::Row& row);
    std::optional<Account> find(const std::string& name) const;
    int insert(const std::string& name, const std::string& password, int type, int rights);
    bool currentIsAdministrator() const;
    void followEdit(long userId, const std::string& name, const std::string& password, int rights);

    QString folderOf(const std::string& name) const;
    bool moveFolder(const std::string& oldName, const std::string& newName) const;
    bool setFolderAside(const std::string& name) const;

    Database& m_database;
    const QString m_dataFolder;

    mutable std::mutex m_mutex;
    std::optional<Halden_UserInfo> m_current;
};

} // namespace halden
