#pragma once

#include "ConfigPage.h"

class QLabel;

// How the device drives the pan-tilt-zoom head of the selected channel over its serial line: protocol, address and
// line settings. The other channels' settings go back as they came.
class CPTZConfig : public ConfigPage<DCC_PTZ> {
    Q_OBJECT

public:
    explicit CPTZConfig(QWidget* parent = nullptr);

    static constexpr int kHighestAddress = 255;

    void onAddressChanged(const QString& text);

protected:
    void prepare() override;
    void fill() override;

private:
    PTZ_CHANNEL_CONFIG* channel();
    bool isAnalog() const;

    QComboBox* m_protocols;
    QLineEdit* m_address;
    QLabel* m_digitalHint;
};
