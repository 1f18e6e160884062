#include "DeviceRules.h"

#include "CGlobalLogic.h"
#include "DeviceCatalog.h"

#include <QComboBox>

bool DeviceRules::hasForbiddenCharacter(const QString& deviceName)
{
    const QLatin1String forbidden(R"(?\/*"<>|')");
    return std::any_of(deviceName.begin(), deviceName.end(), [&](QChar next) { return forbidden.contains(next); });
}

bool DeviceRules::isSaved(long result)
{
    return result > 0 || result == ClientResult::SavedNeedsReboot;
}

bool DeviceRules::isCloudAccount()
{
    Halden_UserInfo user;
    CGlobalLogic::Instance()->getCurrentUser(&user);
    return user.accountKind == AccountKind::Cloud;
}

void DeviceRules::fillWithGroups(QComboBox& box)
{
    box.clear();
    for (const Halden_DeviceGroupInfo& group : CGlobalLogic::Instance()->groups())
        box.addItem(DeviceCatalog::displayName(group), static_cast<int>(group.groupId));
}
