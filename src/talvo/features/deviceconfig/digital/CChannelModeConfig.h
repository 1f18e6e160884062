#pragma once

#include "ConfigPage.h"

#include <records/config/Channels.h>

class QHBoxLayout;
class QLabel;
class QStandardItemModel;
class QTableView;

// The modes in which a recorder divides itself between analog and digital channels, as rows of channel counts by
// resolution; the checked row is the mode in force once the recorder has restarted.
class CChannelModeConfig : public ConfigPage<DCC_CHANNEL_MODE> {
    Q_OBJECT

public:
    explicit CChannelModeConfig(QWidget* parent = nullptr);

    // The mode of the checked row, or -1.
    int checkedMode() const;

public slots:
    void onClickedDevicesTable(const QModelIndex& index);

private:
    void fill() override;
    bool store() override;
    // The row checked, which a save writes.
    bool hasOwnEdits() const override;
    int modeCount();
    void setTableViewInfo();
    void showPlaybackInfo(int mode);

    QStandardItemModel* m_model;
    QTableView* m_table;
    QLabel* m_virtualLabel;
    QLabel* m_netLabel;
    // The two headings, each over its columns of the table.
    QHBoxLayout* m_headings;
    QLabel* m_playbackLabel;
    QLabel* m_playbackNumber;
    QLabel* m_defaultLabel;
    QLabel* m_defaultNumber;
};
