#pragma once

#include "ConfigPage.h"

#include <records/config/Alarm.h>

#include <memory>

class QCheckBox;
struct Ui_CExceptionHandling;

// What a device does about trouble with its disks or its network. One event is shown and saved at a time.
class CExceptionHandling : public ConfigPage<DCC_ABNORMAL> {
    Q_OBJECT

public:
    explicit CExceptionHandling(QWidget* parent = nullptr);
    ~CExceptionHandling() override;

private:
    enum Event { NoEvent, StorageNotExist, StorageLowSpace, StorageFailure, IPConflict, NetAbort };

    struct Block {
        ConfigFlag* enable = nullptr;
        AlarmLinkage* linkage = nullptr;
    };

    void prepare() override;
    Binding& bindAction(QCheckBox* box, ConfigFlag AlarmLinkage::*action);
    Event chosenEvent() const;
    Block chosenBlock();

    const std::unique_ptr<Ui_CExceptionHandling> m_ui;
};
