#pragma once

#include "ConfigPage.h"

#include <records/config/Display.h>

#include <memory>

struct Ui_CEncodeOverlayConfig;

// What a device draws over a channel's picture, the channel's name, and the settings of the device's own screen.
class COutputModeConfig : public ConfigPage<DCC_OUTPUT_MODE> {
    Q_OBJECT

public:
    explicit COutputModeConfig(QWidget* parent = nullptr);
    ~COutputModeConfig() override;

    // The device's clock as the device itself writes it.
    static QString timeTitle(const GENERAL_BLOCK& general);

public slots:
    void onUpdateCapturePic(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    using Name = std::remove_extent_t<decltype(SDK_ChannelNameConfigAll::names)>;

    void bindChannelControls();
    void bindDeviceControls();
    void fill() override;
    bool store() override;
    void onChannelNameChanged(const QString& name);
    void onReginMaskStateChanged(bool on);

    // -1 for a recorder itself.
    int channel();
    // Those of the selection, or null when it has none.
    Name* name();
    CHANNEL_OVERLAY* overlay();

    const std::unique_ptr<Ui_CEncodeOverlayConfig> m_ui;
    QString m_lastName; // the last one accepted
    bool m_isRenamed = false;
};
