// The registry of logins, and the exports that belong to no item.
#include "Ostrel.h"

#include "api/CConfigManager.h"
#include "core/PasswordScrambler.h"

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

} // namespace

std::map<unsigned long, CConfigManager*> g_pConfigManagerMap;

COstrel::COstrel() = default;

CConfigManager* GetConfigManager(unsigned long loginId)
{
    const std::lock_guard lock(registryMutex);
    const auto entry = g_pConfigManagerMap.find(loginId);
    return entry == g_pConfigManagerMap.end() ? nullptr : entry->second;
}

bool Ostrel_init(void* getCfg, void* setCfg, unsigned long user, unsigned long loginId)
{
    std::unique_lock lock(registryMutex);
    if (g_pConfigManagerMap.count(loginId) != 0)
        return false;
    auto* manager = g_pConfigManagerMap[loginId] = new CConfigManager;
    manager->SetID(loginId);
    lock.unlock();

    manager->device().SetCallback(getCfg, setCfg, user);
    manager->device().Init();
    return true;
}

bool Ostrel_UnInit(unsigned long loginId)
{
    const std::lock_guard lock(registryMutex);
    const auto entry = g_pConfigManagerMap.extract(loginId);
    if (entry)
        delete entry.mapped();
    return !entry.empty();
}

bool Ostrel_Refresh(unsigned long loginId)
{
    CConfigManager* manager = GetConfigManager(loginId);
    if (manager)
        manager->device().Refresh();
    return manager != nullptr;
}

int Ostrel_GetSystemFunction(SDK_SystemFunction* functions, unsigned long loginId)
{
    CConfigManager* manager = GetConfigManager(loginId);
    const SDK_SystemFunction* cached = manager && functions ? manager->device().GetSystemFunction() : nullptr;
    if (!cached)
        return ConfigResult::Invalid;
    *functions = *cached;
    return 0;
}

int Ostrel_GetNetServerAbility(NET_SERVER_ABILITY* ability, unsigned long loginId)
{
    CConfigManager* manager = GetConfigManager(loginId);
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
