#include "CachedSetting.h"

#include "SettingsFile.h"

#include <vector>

namespace {

std::vector<CachedSettingBase*>& allSettings()
{
    static std::vector<CachedSettingBase*> settings;
    return settings;
}

std::atomic<bool> loaded = false;

} // namespace

CachedSettingBase::CachedSettingBase(const char* key, Reader reader, Exit exit)
    : m_key(key)
    , m_reader(std::move(reader))
    , m_exit(exit)
{
    allSettings().push_back(this);
}

CachedSettingBase::Reader CachedSettingBase::numberIn(SaneRange range, int fallback)
{
    return [range, fallback](const QVariant& stored) {
        bool isNumber = false;
        const qlonglong number = stored.toLongLong(&isNumber);
        return isNumber && number >= range.least && number <= range.most ? static_cast<int>(number) : fallback;
    };
}

void CachedSettingBase::loadAll()
{
    const SettingsFile file = SettingsFile::global();
    for (CachedSettingBase* setting : allSettings())
        setting->keep(setting->m_reader(file.read(setting->m_key)));
    loaded = true;
}

void CachedSettingBase::loadOnce()
{
    if (!loaded)
        loadAll();
}

void CachedSettingBase::forgetAll()
{
    loaded = false;
}

void CachedSettingBase::saveAllAtExit()
{
    QVariantMap values;
    for (const CachedSettingBase* setting : allSettings()) {
        if (setting->m_exit == SavedAtExit)
            values.insert(setting->m_key, setting->kept());
    }
    SettingsFile::global().write(values);
}

void CachedSettingBase::writeThrough(const QVariant& value)
{
    loadOnce();
    SettingsFile::global().write(m_key, value);
    keep(value);
}
