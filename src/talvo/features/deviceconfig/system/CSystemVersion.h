#pragma once

#include "ConfigPage.h"

class QLabel;

// What a device is and runs: model, firmware version, build time, running time, channel and alarm counts and cloud ID.
// A device reached by its UUID shows its name, model, UUID, version and the UUID as a QR code instead. Nothing on it
// is saved.
class CSystemVersion : public ConfigPage<DCC_SYSTEM_VERSION> {
    Q_OBJECT

public:
    explicit CSystemVersion(QWidget* parent = nullptr);

    bool hasSettings() const override { return false; }

    enum Layout { Standard = -1, Uuid = 4 };
    // Shows the rows of the layout and hides the others.
    void setAllControl(int layout);

    // "V1.2.3.4" from the bytes 01 02 03 04, most significant first; each byte is read as the decimal number that its
    // two hexadecimal digits spell, and as 0 when one of them is a letter.
    static QString packedVersion(std::int32_t version);

    // Lays the record out as the device's way of login asks.
    void showFor(const Halden_DeviceInfo& device);

protected:
    void fill() override;

private:
    struct Row {
        QLabel* name;
        QLabel* value;
    };

    Row row(const QString& text, const char* name, const char* value);
    void showUuidValues(const Halden_DeviceInfo& device);
    void showStandardValues();

    QGridLayout* m_rows;
    Row m_model;
    Row m_version;
    std::vector<Row> m_uuidRows;
    std::vector<Row> m_standardRows;
    QLabel* m_deviceName = nullptr;
    QLabel* m_uuidModel = nullptr;
    QLabel* m_uuid = nullptr;
    QLabel* m_uuidVersion = nullptr;
    QLabel* m_cloudId = nullptr;
    QLabel* m_buildTime = nullptr;
    QLabel* m_runTime = nullptr;
    QLabel* m_channels = nullptr;
    QLabel* m_alarmsIn = nullptr;
    QLabel* m_alarmsOut = nullptr;
    QLabel* m_picture;
};
