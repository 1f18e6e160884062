#pragma once

#include "ConfigPage.h"

#include <records/config/Encode.h>

#include <array>
#include <memory>

struct Ui_CEncodeMediaConfig;

// How a channel's main and extra streams are encoded. A setting that moves the encoder's budget is written to the
// record as soon as it changes, because the bit rates to offer are worked out from the record.
class CEncodeMediaConfig : public ConfigPage<DCC_ENCODE> {
    Q_OBJECT

public:
    explicit CEncodeMediaConfig(QWidget* parent = nullptr);
    ~CEncodeMediaConfig() override;

    static QStringList qualityNames();

    // Lists the rates that the link has worked out for a stream.
    void onBitRates(const ConfigLink::BitRates& answer);

private:
    void setUpStream(EncodeStream stream);
    void setUpSmartH264();
    void onChangedSmartH264Enable(bool on);
    void onExtraVideoCheckStateChanged(bool on);
    void onChosen(QComboBox* list, std::function<void(int value)> handler);
    void connectTo(ConfigLink& link) override;

    void fill() override;
    void fillStream(EncodeStream stream);
    void fillProfiles();
    bool store() override;
    // The bit rate that a list shows is written only by a save.
    bool hasOwnEdits() const override;

    void changeCompression(EncodeStream stream, int compression);
    void changeFps(EncodeStream stream, int fps);
    void requestBitRates(EncodeStream stream);
    void addBitRateComb(EncodeStream stream, QVector<int> rates, int current);
    void GetSelectResolutionInfo();

    int channel() const;
    SDK_MEDIA_FORMAT& format(EncodeStream stream);
    SDK_VIDEO_FORMAT& video(EncodeStream stream) { return format(stream).Video; }

    const std::unique_ptr<Ui_CEncodeMediaConfig> m_ui;
    SDK_CONFIG_ENCODE m_nowhere{};     // stands in for a channel that the record has no place for
    std::array<bool, 2> m_isChanged{}; // by stream, since the read
    bool m_recomputePending = false;
    int m_storedProfile = -1; // a position in the list
};
