#pragma once

#include "records/client/ClientRecords.h"
#include "store/AlarmArming.h"
#include "store/DeviceStore.h"
#include "store/Preferences.h"
#include "store/RecordTable.h"
#include "store/RecordingIndex.h"
#include "store/Secrets.h"
#include "store/UserStore.h"

namespace halden {

// Everything that the library keeps from one run to the next, in the folder "data" of the application folder.
struct Store {
    // Null when the files cannot be opened.
    static std::unique_ptr<Store> open(const QString& homeFolder);
    Store(const QString& homeFolder, std::unique_ptr<Database> openDatabase, std::unique_ptr<SecretBox> usableSecrets);

    const QString dataFolder;
    const std::unique_ptr<Database> database;
    const std::unique_ptr<SecretBox> secrets;

    Preferences preferences;
    UserStore users{*database, dataFolder};
    DeviceStore devices{*database, *secrets};
    RecordTable<tagHalden_ProjectInfo> tours{*database, "tour"};                    // by id
    RecordTable<tagHalden_ViewProjectInfo> views{*database, "view"};                // by id
    RecordTable<CronvidUnit> windowPlans{*database, "window plan"};                 // by window
    RecordTable<tagHalden_CronvidDevice> recorderSlots{*database, "recorder slot"}; // by slot
    RecordTable<tagHalden_CronvidTime> recorderWeeks{*database, "recorder week"};   // by channel and device
    AlarmArming arming{*database};
    RecordingIndex recordings{*database, preferences};
};

} // namespace halden
