#pragma once

#include "AlarmLinkageRows.h"
#include "ConfigPage.h"
#include "ConfigSheet.h"

#include <records/config/Alarm.h>

class EntryChooser;

// How a device answers an alarm input: one of its own inputs, or the alarm that the camera of a digital channel
// reports. One input is read at a time; of it, the local block or the camera's is shown, as the alarm type says.
class CAlarmInputConfig : public ConfigPage<DCC_ALARM_IN> {
    Q_OBJECT

public:
    // The camera alarms of the record, then the local block.
    static constexpr int kLocalBlock = kConfigChannels;
    using Blocks = AlarmInBlock[kLocalBlock + 1];

    explicit CAlarmInputConfig(QWidget* parent = nullptr);

    AlarmLinkageRows& linkage() const { return *m_linkage; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void prepare() override;
    void fill() override;
    bool store() override;
    // The input read, whose edits the page holds.
    QStringList editedEntries() const override;
    Blocks& blocks();
    int inputShown() const;
    void onChannelSelected(int index);
    void readInput(int index);
    // The device's own switches that the page never writes.
    void showUnused();

    QComboBox* m_channel;
    EntryChooser* m_type;
    QCheckBox* m_enable;
    AlarmLinkageRows* m_linkage;
    AlarmLinkageRows::Pair m_mobileMsg;
    AlarmLinkageRows::Pair m_multiMedia;
    int m_input = -1;  // asked for by the page; -1 for the selection's
    int m_picked = -1; // picked last, to be read once the edits of the one shown are left
    int m_ipcIndex = -1;
    QByteArray m_fetched; // the blocks offered, as they came
};

// The alarm input page leaves on OK even when its save is refused.
class CAlarmInputSheet : public ConfigSheet {
    Q_OBJECT

public:
    explicit CAlarmInputSheet(QWidget* parent = nullptr);

    void onOk() override;
};
