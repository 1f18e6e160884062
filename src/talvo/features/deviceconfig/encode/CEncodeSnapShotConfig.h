#pragma once

#include "ConfigPage.h"

#include <records/config/Encode.h>

// The size, quality and interval of a device's snapshots, which are kept as the main format of its first channel.
class CEncodeSnapShotConfig : public ConfigPage<DCC_ENCODE_SNAPSHOT> {
    Q_OBJECT

public:
    explicit CEncodeSnapShotConfig(QWidget* parent = nullptr);

private:
    SDK_VIDEO_FORMAT& format() { return record().encodeAll.channels[0].MainFormat[0].Video; }

    void prepare() override;
    void fill() override;
    void listResolutions();
    void listIntervals();

    QComboBox* m_resolution;
    QComboBox* m_quality;
    QComboBox* m_interval;
};
