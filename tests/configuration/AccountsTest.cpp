#include "RecordingDevice.h"

using records::setText;

namespace {

_USER_INFO user(const char* name, const std::string& password = {})
{
    _USER_INFO record{};
    setText(record.Name, name);
    setText(record.Group, "users");
    setText(record.Password, password);
    return record;
}

_USER_GROUP_INFO group(const char* name)
{
    _USER_GROUP_INFO record{};
    setText(record.Name, name);
    return record;
}

class Accounts : public testing::Test {
protected:
    Accounts()
    {
        for (const char* name : {"admin", "ann"})
            records::appendAccount(held.Users, held.UserCount, user(name, security::devicePassword("old")));
        held.Users[0].Reserved = true;
        records::appendAccount(held.Groups, held.GroupCount, group("users"));
    }

    void read()
    {
        device.login();
        ASSERT_EQ(Ostrel_GetUserManagerConfigInfo(info.get(), id), 1);
        device.calls.clear();
    }

    int deleteUser(std::string name) { return Ostrel_DeleteUserInfo(name.data(), id); }
    int deleteGroup(std::string name) { return Ostrel_DeleteGroupInfo(name.data(), id); }

    // The device's extended list, with the passwords restored.
    std::string extendedList()
    {
        std::string text;
        for (int i = 0; i < extended.Count; ++i) {
            const char* password = decodePassword(extended.Users[i].Password);
            text +=
                std::string(extended.Users[i].Name) + ':' + (password ? password : extended.Users[i].Password) + ' ';
        }
        return text;
    }

    RecordingDevice device;
    const unsigned long id = device.id();
    _USER_MANAGE_INFO& held = device.block<_USER_MANAGE_INFO>(DeviceBlock::Accounts);
    _EXTENDED_USER_LIST& extended = device.block<_EXTENDED_USER_LIST>(DeviceBlock::ExtendedUsers);
    std::unique_ptr<_USER_MANAGE_INFO> info = newRecord<_USER_MANAGE_INFO>();
};

TEST_F(Accounts, WhatCannotSucceedIsNotSent)
{
    read();
    EXPECT_EQ(Ostrel_AddUserInfo(user("ann"), id), ConfigResult::UserExists);
    EXPECT_EQ(Ostrel_AddGroupInfo(group("users"), id), ConfigResult::GroupExists);
    EXPECT_EQ(deleteUser("Ann"), ConfigResult::NoSuchUser);
    EXPECT_EQ(deleteUser("admin"), ConfigResult::UserReserved);
    EXPECT_EQ(deleteGroup("users"), ConfigResult::GroupNotEmpty);
    EXPECT_EQ(deleteGroup("none"), ConfigResult::NoSuchGroup);
    EXPECT_EQ(Ostrel_ModifyPassword({"bob", "old", "new"}, id), ConfigResult::NoSuchUser);
    EXPECT_EQ(Ostrel_ModifyPassword({"ann", "wrong", "new"}, id), ConfigResult::WrongPassword);
    EXPECT_EQ(Ostrel_DeleteUserInfo(nullptr, id), -1);
    EXPECT_EQ(device.takeTrace(), "");
}

TEST_F(Accounts, AcceptedChangesCountWithoutAnotherRead)
{
    read();
    device.writeResults[DeviceBlock::AddUser] = -15;
    EXPECT_EQ(Ostrel_AddUserInfo(user("bob", "first"), id), -15);
    device.writeResults.clear();
    EXPECT_EQ(Ostrel_AddUserInfo(user("bob", "first"), id), 1);
    EXPECT_STREQ(device.block<_USER_INFO>(DeviceBlock::AddUser).Password, "first");

    EXPECT_EQ(Ostrel_ModifyUserInfo({"bob", user("rob")}, id), 1);
    EXPECT_EQ(extendedList(), "rob:first ");
    EXPECT_EQ(Ostrel_ModifyPassword({"rob", "first", "abc"}, id), 1);
    EXPECT_STREQ(device.block<_CONF_MODIFY_PSW>(DeviceBlock::ModifyPassword).NewPassword, "LkM7s2Ht");
    EXPECT_EQ(Ostrel_ModifyPassword({"rob", "abc", "third"}, id), 1);
    EXPECT_EQ(deleteUser("rob"), 1);
    EXPECT_EQ(extendedList(), "");

    EXPECT_EQ(Ostrel_AddGroupInfo(group("guards"), id), 1);
    EXPECT_EQ(Ostrel_ModifyGroupInfo({"guards", group("night")}, id), 1);
    EXPECT_EQ(deleteGroup("night"), 1);
    EXPECT_EQ(deleteGroup("night"), ConfigResult::NoSuchGroup);
    EXPECT_EQ(device.takeTrace(), "w2/0 w2/0 w187 w3/0 w187 w8/0 w8/0 w4/0 w187 w5/0 w6/0 w7/0");
}

TEST_F(Accounts, TheExtendedListHoldsEachUserOnceAndNoPlainPassword)
{
    for (const char* name : {"ann", "admin", "ann", "stranger", ""})
        records::appendAccount(extended.Users, extended.Count, user(name));
    read();
    Ostrel_AddUserInfo(user("long", "nineteen characters"), id);
    Ostrel_AddUserInfo(user("same", "\xFF\xFF\xFF"), id);
    Ostrel_AddUserInfo(user("fits", "eighteen character"), id);
    EXPECT_EQ(extendedList(), "ann: admin: long: same: fits:eighteen character ");

    device.readResults[DeviceBlock::ExtendedUsers] = -4;
    read();
    EXPECT_EQ(Ostrel_AddUserInfo(user("bob"), id), 1);
    EXPECT_EQ(device.takeTrace(), "w2/0") << "a list that could not be read is not overwritten";
}

TEST_F(Accounts, CountsAreLimitedToTheirArrays)
{
    constexpr int kHuge = 1'000'000;
    held.UserCount = held.GroupCount = held.Users[1].RightCount = extended.Count = kHuge;
    held.RightCount = -kHuge;
    read();
    EXPECT_EQ(std::tuple(info->UserCount, info->GroupCount, info->Users[1].RightCount, info->RightCount),
              std::tuple(60, 50, 200, 0));

    _CONF_MODIFYUSER change{"ann", user("ann")};
    change.User.RightCount = kHuge;
    EXPECT_EQ(Ostrel_ModifyUserInfo(change, id), 1);
    // The device may have room where the copy has none.
    EXPECT_EQ(Ostrel_AddUserInfo(user("bob"), id), 1);
    EXPECT_EQ(Ostrel_AddUserInfo(user("bob"), id), 1);
    EXPECT_EQ(deleteUser("ann"), 1);
}

TEST(ScrambledPassword, ComesBackOrIsRefused)
{
    for (std::string plain : {std::string("a"), std::string("secret"), std::string(200, 'x')}) {
        std::string scrambled = encodePassword(plain.data());
        EXPECT_EQ(scrambled.size(), 4 + (plain.size() + 2) / 3 * 4);
        EXPECT_EQ(decodePassword(scrambled.data()), plain);
    }
    EXPECT_STREQ(decodePassword(std::string("0003=Q=Y").data()), "a");
    EXPECT_EQ(encodePassword(std::string().data()), nullptr);
    for (std::string malformed : {"", "0001", "0004YQ==", "-100YQ==", "abcdYQ=="})
        EXPECT_EQ(decodePassword(malformed.data()), nullptr) << malformed;
}

} // namespace
