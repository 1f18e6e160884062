#pragma once

#include "ConfigPage.h"

// What a device does about trouble with its disks or its network. One event is shown and saved at a time.
class CExceptionHandling : public ConfigPage<DCC_ABNORMAL> {
    Q_OBJECT

public:
    explicit CExceptionHandling(QWidget* parent = nullptr);

private:
    enum Event { NoEvent, StorageNotExist, StorageLowSpace, StorageFailure, IPConflict, NetAbort };

    struct Block {
        ConfigFlag* enable = nullptr;
        AlarmLinkage* linkage = nullptr;
    };

    void prepare() override;
    // A check box for one of the chosen event's actions.
    Field<QCheckBox>& action(const QString& text, ConfigFlag AlarmLinkage::*action, const QString& name);
    Event chosenEvent() const;
    Block chosenBlock();

    QComboBox* m_events;
};
