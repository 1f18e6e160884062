/*
 * Passes the program's account calls on to the client's user store, turning the C strings into
 * text with argumentText on the way. The store's verdict goes back to the caller, and a successful
 * login is also announced by a message. First and next user share one helper, which steps through
 * the users by id.
 */
#include "api/Entry.h"
#include "base/Text.h"

using namespace halden;

namespace {

int deliverUserAfter(long userId, Halden_UserInfo* user)
{
    return withClient([&](Client& client) -> int {
        const UserStore& users = client.store->users;
        // Checked at every step, so a walk without a logged-in user gives NoPower, which the
        // caller can tell from the 0 that ends the list.
        return users.current() ? deliver(users.after(userId), user, 0) : ClientResult::NoPower;
    });
}

} // namespace

int Halden_Client_UserLogin(const char* user, const char* password, int accountKind, const char*)
{
    // Only local accounts can log in; the unnamed last argument is ignored.
    if (accountKind != AccountKind::Local)
        return ClientResult::NotSupported;
    return withClient([&](Client& client) {
        const int result = client.store->users.login(argumentText(user), argumentText(password));
        // A failed login shows only in the return value; no message is posted for it.
        if (result == ClientResult::Success)
            client.messages.post(PLAY_LOGIN_DONE, {});
        return result;
    });
}

int Halden_Client_GetLoginedUser(Halden_UserInfo* user)
{
    return withClient(
        [&](Client& client) { return deliver(client.store->users.current(), user, ClientResult::UserNotExist); });
}

int Halden_Client_GetFirstUser(Halden_UserInfo* user)
{
    return deliverUserAfter(0, user);
}

int Halden_Client_GetNextUser(Halden_UserInfo* user)
{
    // Without a record there is no id to continue from, so the search starts at 0.
    return deliverUserAfter(user ? user->userId : 0, user);
}

int Halden_Client_AddUser(const char* name, const char* password, int rights)
{
    return withClient(
        [&](Client& client) { return client.store->users.add(argumentText(name), argumentText(password), rights); });
}

int Halden_Client_EditUser(const char* oldName, const char* newName, const char* password, int rights)
{
    return withClient([&](Client& client) {
        return client.store->users.edit(argumentText(oldName), argumentText(newName), argumentText(password), rights);
    });
}

int Halden_Client_RemoveUser(const char* name)
{
    return askClient([&](Client& client) { return client.store->users.remove(argumentText(name)); });
}

int Halden_Client_CheckUserExist(const char* name)
{
    return askClient([&](Client& client) { return client.store->users.exists(argumentText(name)); });
}

int Halden_Client_GetUserPower(tagHalden_UserRight right)
{
    return askClient([&](Client& client) { return client.store->users.currentHasRight(right); });
}
