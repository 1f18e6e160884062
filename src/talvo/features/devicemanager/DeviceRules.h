#pragma once

class QComboBox;
class QString;

// What the device manager's page, editors and dialogs agree on.
namespace DeviceRules {

// Device names become parts of file names.
bool hasForbiddenCharacter(const QString& deviceName);

// Whether a result of CGlobalLogic::editDevice means that the record was stored.
bool isSaved(long result);

// A cloud account's devices are reached by serial number, and it has no groups of its own.
bool isCloudAccount();

// Replaces the entries by the stored groups, each with its id as data.
void fillWithGroups(QComboBox& box);

} // namespace DeviceRules
