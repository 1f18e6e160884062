#pragma once

#include "ConfigPage.h"

#include <QDateTime>

#include <memory>

class QLabel;
class QLineEdit;
class QToolButton;

// Maintenance of a device: firmware upgrade from a file or online, automatic reboot, deletion and upgrade, and the
// export and import of the device's whole configuration. An upgrade is handed to the function page, whose menu shows
// its progress.
class COtherToolFunctionConfig : public ConfigPage<DCC_AUTO_MAINTAIN> {
    Q_OBJECT

public:
    explicit COtherToolFunctionConfig(QWidget* parent = nullptr);
    ~COtherToolFunctionConfig() override;

    static constexpr int kLongestFirmwarePath = 256;

    // The name of an export of the version's configuration made at the time: "Cfg_<version>_<yyyyMMddhhmm>_.cfg",
    // with what cannot stand in a file name taken out of the version.
    static QString exportName(const QString& version, const QDateTime& time);
    // The path in the folder that holds no file yet: the name, or the name with "_2", "_3" … before "_.cfg".
    static QString freshPath(const QString& folder, const QString& name);
    // Writes the whole of the bytes or nothing; never replaces a file.
    static bool writeExport(const QString& path, const QByteArray& bytes);

    void onBtnLocalUpgradeBrowse();
    void onBtnLocalUpgradeUpgrade();
    void onBtnOnlineUpgradeUpgrade();
    void onBtnExportConfig();
    void onBtnImportConfig();

protected:
    void fill() override;
    bool store() override;

private:
    void connectTo(ConfigLink& link) override;
    void writeExportAnswer(const DEVICEIMPORTANDEXPORT_CONFIG& exported);
    void onImportResult(int result);
    void showUpgradeRows();
    void clampDays(const QString& text);

    QWidget* m_upgradeGroup;
    QList<QWidget*> m_localRow;
    QList<QWidget*> m_onlineRow;
    QLineEdit* m_path;
    QLabel* m_onlineVersion;
    QToolButton* m_onlineUpgrade;
    QComboBox* m_rebootDay;
    QComboBox* m_rebootHour;
    QLabel* m_at;
    QComboBox* m_deletion;
    QLineEdit* m_days;
    QLabel* m_daysLabel;
    QString m_shownDays;
    int m_shownDeletion = -1;
    QString m_exportFolder;
    long m_importedTo = 0;
    // The block of an export or an import, which lives until the device has answered.
    std::unique_ptr<DEVICEIMPORTANDEXPORT_CONFIG> m_transferBlock;
};
