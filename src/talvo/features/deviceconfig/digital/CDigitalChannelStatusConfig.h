#pragma once

#include "ConfigPage.h"

#include <records/config/Channels.h>

class QStandardItemModel;
class QTableView;

// The state of a recorder's digital channels: the stream that each receives, and whether its source is connected.
class CDigitalChannelStatusConfig : public ConfigPage<DCC_CHANNEL_STATUS> {
    Q_OBJECT

public:
    explicit CDigitalChannelStatusConfig(QWidget* parent = nullptr);

    bool hasSettings() const override { return false; }

    // The text shown for a state that the device reports; one that is not among the known ones as it came.
    static QString statusText(const QString& status);

private:
    void fill() override;

    QStandardItemModel* m_model;
    QTableView* m_table;
};
