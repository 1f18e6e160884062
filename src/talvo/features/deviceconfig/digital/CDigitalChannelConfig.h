#pragma once

#include "ConfigPage.h"

#include <records/config/Channels.h>

#include <array>

class CRemoteChannelDlg;
class QStandardItemModel;
class QTableView;

// The digital channels of a recorder: whether each is on, its time synchronisation and decode priority, and the remote
// devices that feed it, one at a time or in turn.
class CDigitalChannelConfig : public ConfigPage<DCC_DIGITAL_CHANNEL> {
    Q_OBJECT

public:
    explicit CDigitalChannelConfig(QWidget* parent = nullptr);

public slots:
    void onChangedChannel(int index);
    void onChangedMode(int index);
    void onBtnAdd();
    void onBtnDelete();
    void onSetBtnEnable(int state);
    void onDoubleClickedRow(const QModelIndex& index);
    void onClickedRow(const QModelIndex& index);
    void onTourTimeChanged(const QString& text);
    void onTourTimeEditingFinished();

private:
    void fill() override;
    bool store() override;
    bool hasOwnEdits() const override;
    // The channels edited, of a recorder whose channels are listed; "All" while that is shown.
    QStringList editedEntries() const override;

    struct Edited {
        bool enable = false;
        bool time = false;
        bool mode = false;
        bool decode = false;
        bool tourTime = false;
    };
    Edited edited() const;
    bool ticksEdited(int mode, int index) const;

    int digitalCount() const;
    // The channel whose sources the list shows: channel 0 while "All" is shown, -1 while none is.
    int listedChannel() const;
    tagHalden_NetDecorderChannelV3& channel(int index) { return record().RemoteChannels.channels[index]; }
    const tagHalden_NetDecorderChannelV3& channel(int index) const { return record().RemoteChannels.channels[index]; }
    void showNetConfigInfo(int index);
    void saveNetConfigInfo(int index);
    void saveNetConfig(int mode);
    void isShowTimeBox();
    void lockTimeMode();
    void appendRow(int entryIndex, const tagHalden_NetDecorderConfigV3& entry);
    void fillRow(int row, const tagHalden_NetDecorderConfigV3& entry);
    int entryOfRow(int row) const;
    void tickFromRecord(int mode, int index);
    void rememberTicks(int index);
    void selectDecodeLevel(std::uint32_t priority);

    QComboBox* m_channelList;
    QCheckBox* m_enable;
    QCheckBox* m_sync;
    QComboBox* m_timeMode;
    QLabel* m_decodeLabel;
    QComboBox* m_decode;
    QComboBox* m_mode;
    QLabel* m_tourLabel;
    QLineEdit* m_tourTime;
    QLabel* m_secLabel;
    QTableView* m_table;
    QStandardItemModel* m_model;
    QToolButton* m_add;
    QToolButton* m_delete;
    CRemoteChannelDlg* m_dialog;

    bool m_loaded = false;
    int m_currentChannel = -1;
    int m_shownMode = 0;
    bool m_channelShown = false;
    bool m_timeLocked = false;
    bool m_timeZoneSupported = false;
    bool m_timeSyncShielded = false;
    int m_selectedRow = -1;
    std::array<std::array<bool, 32>, kConfigChannels> m_ticks{}; // by channel and row, as last recorded
    // What the controls showed of the channel, so that only what the operator changed is written.
    struct Shown {
        bool enable = false;
        bool sync = false;
        int mode = -1;
        int decode = -1;
        int timeMode = -1;
        QString tourTime;
    } m_shown;
};
