// The registry of logins, and the exports that belong to no item.
#include "Ostrel.h"

#include "api/CConfigManager.h"
#include "core/PasswordScrambler.h"

#include <map>
#include <mutex>

namespace {

// Held only around the map, so that one slow device never holds up the others.
std::mutex registryMutex;

// Null for no text. It lasts until the thread's next call.
char* lent(const std::optional<std::string>& text)
{
    thread_local std::string kept;
    kept = text.value_or(std::string());
    return text ? kept.data() : nullptr;
}

// The logins by id. A call holds its login's share, so that a login that ends meanwhile is released after the call.
std::map<unsigned long, std::shared_ptr<CConfigManager>> registry;

} // namespace

COstrel::COstrel() = default;

std::shared_ptr<CConfigManager> GetConfigManager(unsigned long loginId)
{
    const std::lock_guard lock(registryMutex);
    const auto entry = registry.find(loginId);
    return entry == registry.end() ? nullptr : entry->second;
}

bool Ostrel_init(void* getCfg, void* setCfg, unsigned long user, unsigned long loginId)
{
    std::unique_lock lock(registryMutex);
    if (registry.count(loginId) != 0)
        return false;
    const auto manager = registry[loginId] = std::make_shared<CConfigManager>();
    manager->SetID(loginId);
    lock.unlock();

    manager->device().SetCallback(getCfg, setCfg, user);
    manager->device().Init();
    return true;
}

bool Ostrel_UnInit(unsigned long loginId)
{
    std::shared_ptr<CConfigManager> released; // outlives the lock: a login is not torn down under it
    const std::lock_guard lock(registryMutex);
    const auto entry = registry.extract(loginId);
    if (entry)
        released = std::move(entry.mapped());
    return !entry.empty();
}

bool Ostrel_Refresh(unsigned long loginId)
{
    const auto manager = GetConfigManager(loginId);
    if (manager)
        manager->device().Refresh();
    return manager != nullptr;
}

int Ostrel_GetSystemFunction(SDK_SystemFunction* functions, unsigned long loginId)
{
    const auto manager = GetConfigManager(loginId);
    const SDK_SystemFunction* cached = manager && functions ? manager->device().GetSystemFunction() : nullptr;
    if (!cached)
        return ConfigResult::Invalid;
    *functions = *cached;
    return 0;
}

int Ostrel_GetNetServerAbility(NET_SERVER_ABILITY* ability, unsigned long loginId)
{
    const auto manager = GetConfigManager(loginId);
    if (!manager || !ability)
        return ConfigResult::Invalid;
    *ability = manager->device().GetNetServerAbility();
    return 0;
}

char* encodePassword(char* password)
{
    return password ? lent(ostrel::scramblePassword(password)) : nullptr;
}

char* decodePassword(char* scrambled)
{
    return scrambled ? lent(ostrel::unscramblePassword(scrambled)) : nullptr;
}
