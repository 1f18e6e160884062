#include "Accounts.h"

#include "Conversions.h"
#include "devices/simulated/Unit.h"
#include "records/config/Results.h"
#include "security/Md5.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace halden::sim {

namespace {

constexpr std::size_t kMostUsers = std::extent_v<decltype(_USER_MANAGE_INFO::Users)>;
constexpr std::size_t kMostGroups = std::extent_v<decltype(_USER_MANAGE_INFO::Groups)>;

const QString kFileSuffix = QStringLiteral(".accounts");
const QString kAdministrators = QStringLiteral("admin");

const QStringList kManagerRights = {"Account",       "AlarmConfig",   "AutoMaintain", "ChannelTitle",   "ColorConfig",
                                    "CommConfig",    "DefaultConfig", "DelLog",       "DigitalManager", "EncodeConfig",
                                    "GeneralConfig", "IPCCamera",     "ImExport",     "NetConfig",      "OutputConfig",
                                    "PtzConfig",     "RecordConfig",  "ShutDown",     "StorageManager", "SysUpgrade"};

QStringList viewerRights(int channels)
{
    QStringList rights = {"PTZControl", "QueryLog", "Talk_01"};
    for (const char* prefix : {"Monitor", "Replay"}) {
        for (int channel = 0; channel < channels; ++channel)
            rights.append(Accounts::channelRight(prefix, channel));
    }
    return rights;
}

Error refusal(ConfigResult::Code code)
{
    return static_cast<Error>(code);
}

QString hashed(const QString& password)
{
    return QString::fromStdString(security::devicePassword(password.toStdString()));
}

template <class List>
auto named(List& list, const QString& name)
{
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const auto& account) { return account.name == name; });
    return found == list.end() ? nullptr : &*found;
}

QStringList common(QStringList rights, const QStringList& allowed)
{
    rights.erase(
        std::remove_if(rights.begin(), rights.end(), [&](const QString& right) { return !allowed.contains(right); }),
        rights.end());
    rights.removeDuplicates();
    return rights;
}

template <class Record>
QStringList rightsOf(const Record& record)
{
    QStringList rights;
    for (int i = 0; i < records::usedCount(record.RightCount, record.Rights); ++i)
        rights.append(stringOf(record.Rights[i]));
    return rights;
}

template <class Record>
void setRights(Record& record, const QStringList& rights)
{
    record.RightCount = records::usedCount(rights.size(), record.Rights);
    for (int i = 0; i < record.RightCount; ++i)
        setString(record.Rights[i], rights[i]);
}

} // namespace

Accounts::Accounts(Unit& unit)
    : m_unit(unit)
{
    if (!load())
        takeFactoryAccounts();
}

QString Accounts::channelRight(const char* prefix, int channel)
{
    return QString::asprintf("%s_%02d", prefix, channel + 1);
}

QStringList Accounts::allRights() const
{
    return kManagerRights + viewerRights(m_unit.identity().channelCount());
}

void Accounts::takeFactoryAccounts()
{
    const Profile& profile = m_unit.profile();
    m_groups = {{kAdministrators, "Administrators", {}, {}, {}, true},
                {"user", "Viewers", viewerRights(profile.identity.channelCount())}};
    m_users = {{profile.administrator.user,
                "Administrator",
                {},
                kAdministrators,
                hashed(profile.administrator.password),
                true}};
}

void Accounts::restore()
{
    takeFactoryAccounts();
    m_unit.writeFile(kFileSuffix, {});
}

Status Accounts::checkLogin(const Credentials& credentials) const
{
    const Account* user = named(m_users, credentials.user);
    if (!user)
        return Error::NoSuchUser;
    return user->password == hashed(credentials.password) ? Status() : Error::WrongPassword;
}

bool Accounts::permits(const QString& user, const QString& right) const
{
    const Account* account = named(m_users, user);
    return account && (account->reserved || account->rights.contains(right));
}

void Accounts::describe(const QString& asker, _USER_MANAGE_INFO& info) const
{
    const QStringList all = allRights();
    const auto describeOne = [&](auto& record, const Account& account) {
        setString(record.Name, account.name);
        setString(record.Memo, account.memo);
        setRights(record, account.reserved ? all : account.rights);
    };

    records::clear(info);
    setRights(info, all);
    for (const Account& group : m_groups)
        describeOne(info.Groups[info.GroupCount++], group);
    for (const Account& user : m_users) {
        if (user.name != asker && !permits(asker, "Account"))
            continue;
        _USER_INFO& record = info.Users[info.UserCount++];
        describeOne(record, user);
        setString(record.Group, user.group);
        setString(record.Password, user.password);
        record.Reserved = user.reserved;
        record.Sharable = user.sharable;
    }
}

// A user has at most the rights of their group.
Status Accounts::takeUser(Account& user, const _USER_INFO& record)
{
    const QString name = stringOf(record.Name);
    const Account* group = named(m_groups, stringOf(record.Group));
    if (name.isEmpty())
        return Error::InvalidParam;
    if (!group)
        return refusal(ConfigResult::NoSuchGroup);
    if (name != user.name && named(m_users, name))
        return refusal(ConfigResult::UserExists);

    const QStringList all = allRights();
    const QStringList rights = common(rightsOf(record), group->reserved ? all : group->rights);
    if (user.reserved && (name != user.name || group->name != user.group || rights.size() != all.size()))
        return refusal(ConfigResult::UserReserved);
    user = {name, stringOf(record.Memo), rights, group->name, user.password, user.reserved, record.Sharable != 0};
    return {};
}

Status Accounts::addUser(const _USER_INFO& request)
{
    if (m_users.size() >= kMostUsers)
        return Error::Failed;
    Account user;
    user.password = hashed(stringOf(request.Password));
    if (const Status taken = takeUser(user, request); !taken)
        return taken;
    m_users.push_back(user);
    return save();
}

Status Accounts::modifyUser(const _CONF_MODIFYUSER& request)
{
    Account* user = named(m_users, stringOf(request.OldName));
    const Status taken = user ? takeUser(*user, request.User) : refusal(ConfigResult::NoSuchUser);
    return taken ? save() : taken;
}

Status Accounts::deleteUser(const _USER_INFO& request)
{
    const Account* user = named(m_users, stringOf(request.Name));
    if (!user || user->reserved)
        return refusal(user ? ConfigResult::UserReserved : ConfigResult::NoSuchUser);
    m_users.erase(m_users.begin() + (user - m_users.data()));
    return save();
}

Status Accounts::changePassword(const _CONF_MODIFY_PSW& request)
{
    Account* user = named(m_users, stringOf(request.UserName));
    if (!user || user->password != stringOf(request.OldPassword))
        return refusal(user ? ConfigResult::WrongPassword : ConfigResult::NoSuchUser);
    user->password = stringOf(request.NewPassword);
    return save();
}

Status Accounts::addGroup(const _USER_GROUP_INFO& request)
{
    const QString name = stringOf(request.Name);
    if (named(m_groups, name))
        return refusal(ConfigResult::GroupExists);
    if (name.isEmpty() || m_groups.size() >= kMostGroups)
        return Error::Failed;
    m_groups.push_back({name, stringOf(request.Memo), common(rightsOf(request), allRights())});
    return save();
}

Status Accounts::modifyGroup(const _CONF_MODIFYGROUP& request)
{
    Account* group = named(m_groups, stringOf(request.OldName));
    const QString name = stringOf(request.GroupInfo.Name);
    const QStringList all = allRights();
    const QStringList rights = common(rightsOf(request.GroupInfo), all);
    if (!group)
        return refusal(ConfigResult::NoSuchGroup);
    if (name != group->name && named(m_groups, name))
        return refusal(ConfigResult::GroupExists);
    if (name.isEmpty() || (group->reserved && rights.size() != all.size()))
        return Error::InvalidParam;

    for (Account& user : m_users) {
        if (user.group == group->name) {
            user.group = name;
            user.rights = common(user.rights, rights);
        }
    }
    *group = {name, stringOf(request.GroupInfo.Memo), rights, {}, {}, group->reserved};
    return save();
}

Status Accounts::deleteGroup(const _USER_GROUP_INFO& request)
{
    const Account* group = named(m_groups, stringOf(request.Name));
    if (!group)
        return refusal(ConfigResult::NoSuchGroup);
    if (std::any_of(m_users.begin(), m_users.end(), [&](const Account& user) { return user.group == group->name; }))
        return refusal(ConfigResult::GroupNotEmpty);
    m_groups.erase(m_groups.begin() + (group - m_groups.data()));
    return save();
}

Status Accounts::save()
{
    const auto toJson = [](const List& list) {
        QJsonArray array;
        for (const Account& account : list) {
            array.append(QJsonObject{{"name", account.name},
                                     {"memo", account.memo},
                                     {"rights", QJsonArray::fromStringList(account.rights)},
                                     {"group", account.group},
                                     {"hash", account.password},
                                     {"reserved", account.reserved},
                                     {"sharable", account.sharable}});
        }
        return array;
    };
    m_unit.writeFile(kFileSuffix, QJsonDocument({{"users", toJson(m_users)}, {"groups", toJson(m_groups)}}).toJson());
    return {};
}

bool Accounts::load()
{
    const auto fromJson = [](const QJsonValue& array, std::size_t capacity) {
        List list;
        for (const QJsonValue entry : array.toArray()) {
            list.push_back({entry["name"].toString(), entry["memo"].toString(),
                            entry["rights"].toVariant().toStringList(), entry["group"].toString(),
                            entry["hash"].toString(), entry["reserved"].toBool(), entry["sharable"].toBool()});
        }
        list.resize(std::min(list.size(), capacity));
        return list;
    };
    const QJsonDocument file = QJsonDocument::fromJson(m_unit.readFile(kFileSuffix));
    m_users = fromJson(file["users"], kMostUsers);
    m_groups = fromJson(file["groups"], kMostGroups);
    return !m_users.empty();
}

} // namespace halden::sim
