#include "COtherToolFunctionConfig.h"

#include "CGlobalLogic.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>

namespace {

constexpr int kFewestDays = 1;
constexpr int kMostDays = 255;
constexpr int kHours = 24;
constexpr int kConfigBytes = sizeof(DEVICEIMPORTANDEXPORT_CONFIG::configData);
// Firmware of this board and day cannot be upgraded from a file.
constexpr char kFixedBoard[] = "KV2207A_61M24R_T58";
constexpr int kFixedYear = 2014;
constexpr int kFixedMonth = 9;
constexpr int kFixedDay = 26;

enum UpgradeMode { FromFile = 0, Online = 1 };
enum Deletion { DeleteNever = 0, DeleteCustom = 1 };

void showAll(const QList<QWidget*>& widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

} // namespace

COtherToolFunctionConfig::COtherToolFunctionConfig(QWidget* parent)
    : ConfigPage("COtherToolFunctionConfig", parent)
    , m_path(form::lineEdit("lineEditFilePath"))
    , m_onlineVersion(form::label({}, "labelOnlineUpgradeVersion"))
    , m_onlineUpgrade(form::button(tr("Upgrade")))
    , m_at(form::label(tr("At"), "labelAt"))
    , m_daysLabel(form::label(tr("DaysAgo"), "labelDaysAgo"))
    , m_transferBlock(std::make_unique<DEVICEIMPORTANDEXPORT_CONFIG>())
{
    AUTOMAINTAIN_CONFIG& maintain = record().autoMaintain;
    auto& form = fields();

    QToolButton* browse = form::button(tr("Browse"));
    QToolButton* localUpgrade = form::button(tr("Upgrade"));
    QLabel* localLabel = form::label(tr("Local Upgrade:"), "labelLocalUpgrade");
    QLabel* fileLabel = form::label(tr("FileName"), "labelFileName");
    QLabel* onlineLabel = form::label(tr("Online Upgrade:"), "labelUpgradeOnlineUpgrade");
    m_localRow = {localLabel, fileLabel, m_path, browse, localUpgrade};
    m_onlineRow = {onlineLabel, m_onlineVersion};
    m_path->setMinimumWidth(60); // it takes the spare width
    connect(browse, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnLocalUpgradeBrowse);
    connect(localUpgrade, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnLocalUpgradeUpgrade);
    connect(m_onlineUpgrade, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnOnlineUpgradeUpgrade);
    QGridLayout* upgradeRows = form::grid({
        {localLabel, fileLabel, m_path, browse, localUpgrade},
        {onlineLabel, form::span(m_onlineVersion, 2), {}, m_onlineUpgrade},
    });
    upgradeRows->setColumnStretch(2, 1);
    m_upgradeGroup = form::group(tr("Upgrade"), upgradeRows, "ButtonPanelGroup");

    auto& day = form.choice(tr("AutoReboot"), maintain.autoMaintainBlock.autoRebootDay, "comboBoxAutoReboot",
                            {tr("Never"), tr("Everyday"), tr("Sunday"), tr("Monday"), tr("Tuesday"), tr("Wednesday"),
                             tr("Thursday"), tr("Friday"), tr("Saturday")});
    m_rebootDay = day;
    QStringList hours;
    for (int hour = 0; hour < kHours; ++hour)
        hours << QString("%1:00").arg(hour, 2, 10, QChar('0'));
    m_rebootHour = form.choice({}, maintain.autoMaintainBlock.autoRebootHour, "comboBoxAtTime", hours);
    connect(m_rebootDay, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index >= 0)
            showAll({m_at, m_rebootHour}, index > 0);
    });

    m_deletion = form::comboBox("comboBoxAutoDelete", {tr("DeleteNever"), tr("DeleteCustom")});
    m_days = form::numberEdit("lineEditDaysAgo", 0, kMostDays);
    connect(m_deletion, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
        if (index >= 0)
            showAll({m_days, m_daysLabel}, index == DeleteCustom);
    });
    connect(m_days, &QLineEdit::textChanged, this, &COtherToolFunctionConfig::clampDays);

    auto& autoUpgrade = form.check(tr("AutoUpgrade"), maintain.cloudUpgradeBlock.autoUpgrade, "checkBoxAutoUpgrade");
    QLabel* autoUpgradeLabel = form::label(tr("OnLineUpgrade"), "labelOnlineUpgrade");
    autoUpgrade.offeredIf(
        [this] {
            const AUTOMAINTAIN_CONFIG& came = record().autoMaintain;
            return (came.supportCloudUpgrade & 1) != 0 && came.cloudUpgradeBlock.enable != 0;
        },
        {autoUpgradeLabel});

    m_days->setMaximumWidth(80);
    QGridLayout* maintainRows = form::grid({
        {day.label(), form::row({m_rebootDay, m_at, m_rebootHour, form::stretch})},
        {form::label(tr("AutoDelete"), "labelAutoDelete"), form::row({m_deletion, m_days, m_daysLabel, form::stretch})},
        {autoUpgradeLabel, autoUpgrade},
    });
    maintainRows->setColumnStretch(1, 1);

    QToolButton* importConfig = form::button(tr("ImportConfig"));
    QToolButton* exportConfig = form::button(tr("ExportConfig"));
    connect(importConfig, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnImportConfig);
    connect(exportConfig, &QToolButton::clicked, this, &COtherToolFunctionConfig::onBtnExportConfig);
    importConfig->setAccessibleName("toolButtonImportConfig");
    exportConfig->setAccessibleName("toolButtonExportConfig");
    browse->setAccessibleName("toolButtonBrowse");
    localUpgrade->setAccessibleName("toolButtonLocalUpgrade");
    m_onlineUpgrade->setAccessibleName("toolButtonOnlineUpgrade");

    setForm(form::column({
        m_upgradeGroup,
        form::group(tr("Auto Maintenance"), maintainRows, "ButtonPanelGroup"),
        form::group(tr("Import and Export"), form::row({importConfig, exportConfig, form::stretch}),
                    "ButtonPanelGroup"),
    }));
}

COtherToolFunctionConfig::~COtherToolFunctionConfig() = default;

void COtherToolFunctionConfig::fill()
{
    m_path->clear();
    showUpgradeRows();

    // Both lists follow the record: a day that the list lacks shows none and goes back as it came.
    const int days = record().autoMaintain.autoMaintainBlock.autoDeleteDays;
    m_deletion->setCurrentIndex(-1);
    m_deletion->setCurrentIndex(days > 0 ? DeleteCustom : DeleteNever);
    m_days->setText(days > 0 ? QString::number(days) : QString::number(kFewestDays));
    m_shownDays = m_days->text();
    m_shownDeletion = m_deletion->currentIndex();
    const int day = m_rebootDay->currentIndex();
    if (day >= 0)
        showAll({m_at, m_rebootHour}, day > 0);
}

void COtherToolFunctionConfig::showUpgradeRows()
{
    const UPGRADE_CONFIG& upgrade = record().upgrade;
    const DEVICE_TIME& release = upgrade.buildTime;
    const bool fixedFirmware = FixedText::read(upgrade.upgradeIdentity).contains(kFixedBoard)
                               && release.year == kFixedYear && release.month == kFixedMonth
                               && release.day == kFixedDay;
    showAll(m_localRow, !fixedFirmware);

    const bool online = (upgrade.supportCloudUpgrade & 1) != 0;
    showAll(m_onlineRow, online);
    m_onlineUpgrade->hide();
    if (online) {
        const ONLINE_VERSION_LIST& versions = upgrade.upgradeInfo;
        const QByteArray running =
            QString::asprintf("%04d-%02d-%02d", release.year, release.month, release.day).toLatin1();
        const OnlineVersionInfo& newest = versions.onlineVersions[0];
        if (upgrade.upgradeInfoResult <= 0) {
            m_onlineVersion->setText(tr("Online Failed"));
        } else if (versions.onlineVersionCount <= 0
                   || QByteArray(newest.releaseDate, static_cast<int>(strnlen(newest.releaseDate, 16))) <= running) {
            m_onlineVersion->setText(tr("Online Version New"));
        } else {
            const QString name = FixedText::read(newest.name);
            const int at = name.indexOf("_V");
            m_onlineVersion->setText(at >= 0 ? name.mid(at + 1) : name);
            m_onlineUpgrade->show();
        }
    }
    m_upgradeGroup->setVisible(!fixedFirmware || online);
}

void COtherToolFunctionConfig::clampDays(const QString& text)
{
    const int days = text.toInt();
    if (days > kMostDays)
        m_days->setText(QString::number(kMostDays));
    else if (days < kFewestDays)
        m_days->setText(QString::number(kFewestDays));
}

bool COtherToolFunctionConfig::store()
{
    // The days go only when the operator changed them, so that a number that the field cannot hold goes back.
    if (m_deletion->currentIndex() != m_shownDeletion || m_days->text() != m_shownDays) {
        record().autoMaintain.autoMaintainBlock.autoDeleteDays =
            m_deletion->currentIndex() == DeleteCustom ? m_days->text().toInt() : 0;
        m_shownDeletion = m_deletion->currentIndex();
        m_shownDays = m_days->text();
    }
    return true;
}

void COtherToolFunctionConfig::onBtnLocalUpgradeBrowse()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Upgrade File"), "/", "*zip *.bin");
    if (path.isEmpty())
        return;
    if (path.size() > kLongestFirmwarePath) {
        FancyMessageBox::showMessage(tr("The upgrade filepath is too long!"));
        return;
    }
    m_path->setText(path);
}

void COtherToolFunctionConfig::onBtnLocalUpgradeUpgrade()
{
    if (m_path->text().isEmpty()) {
        refuse(m_path, tr("Please select a upgrade file!"));
        return;
    }
    if (!link())
        return;
    link()->upgrade(m_path->text().toLocal8Bit(), FromFile);
    emit returnToMainPanel();
}

void COtherToolFunctionConfig::onBtnOnlineUpgradeUpgrade()
{
    if (!link())
        return;
    const OnlineVersionInfo& newest = record().upgrade.upgradeInfo.onlineVersions[0];
    link()->upgrade(QByteArray(reinterpret_cast<const char*>(&newest), sizeof newest), Online);
    emit returnToMainPanel();
}

QString COtherToolFunctionConfig::exportName(const QString& version, const QDateTime& time)
{
    QString safe;
    for (const QChar c : version) {
        if (c.isPrint() && !QString("/\\:*?\"<>|").contains(c))
            safe += c;
    }
    if (safe == "." || safe == "..")
        safe.clear();
    return "Cfg_" + safe + "_" + time.toString("yyyyMMddhhmm") + "_.cfg";
}

QString COtherToolFunctionConfig::freshPath(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    QString path = dir.filePath(name);
    const QString stem = name.chopped(QString("_.cfg").size());
    for (int copy = 2; QFile::exists(path); ++copy)
        path = dir.filePath(QString("%1_%2_.cfg").arg(stem).arg(copy));
    return path;
}

bool COtherToolFunctionConfig::writeExport(const QString& path, const QByteArray& bytes)
{
    if (QFile::exists(path))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void COtherToolFunctionConfig::connectTo(ConfigLink& link)
{
    connect(&link, &ConfigLink::answered, this, [this](int command, long, int, char* data, int result) {
        if (command == DCC_CONFIG_EXPORT_IMPORT && result > 0 && !m_exportFolder.isEmpty())
            writeExportAnswer(*reinterpret_cast<const DEVICEIMPORTANDEXPORT_CONFIG*>(data));
    });
    link.whenSaved<DCC_CONFIG_EXPORT_IMPORT>(this, [this](int result) { onImportResult(result); });
}

void COtherToolFunctionConfig::onBtnExportConfig()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Export Config File"), "/");
    if (folder.isEmpty() || !link())
        return;
    m_exportFolder = folder;
    *m_transferBlock = {};
    link()->read(DCC_CONFIG_EXPORT_IMPORT, reinterpret_cast<char*>(m_transferBlock.get()), sizeof *m_transferBlock);
}

void COtherToolFunctionConfig::writeExportAnswer(const DEVICEIMPORTANDEXPORT_CONFIG& exported)
{
    const int length = static_cast<int>(std::min<std::uint64_t>(exported.length, kConfigBytes));
    const QString name = exportName(FixedText::read(exported.softVersion), QDateTime::currentDateTime());
    if (writeExport(freshPath(m_exportFolder, name), QByteArray(exported.configData, length)))
        FancyMessageBox::showMessage(tr("Export Config Success!"));
}

void COtherToolFunctionConfig::onBtnImportConfig()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Import Config File"), "/", tr("Cfg (*.cfg)"));
    if (path.isEmpty() || !link())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.read(kConfigBytes);
    *m_transferBlock = {};
    std::copy(bytes.begin(), bytes.end(), m_transferBlock->configData);
    m_transferBlock->length = static_cast<std::uint64_t>(bytes.size());
    m_importedTo = selection().deviceId;
    link()->save(DCC_CONFIG_EXPORT_IMPORT, reinterpret_cast<char*>(m_transferBlock.get()), sizeof *m_transferBlock);
}

void COtherToolFunctionConfig::onImportResult(int result)
{
    if (result > 0 || result == ClientResult::SavedNeedsReboot) {
        FancyMessageBox::showMessage(tr("Import Config Success!"));
    } else {
        FancyMessageBox::showMessage(tr("Import Config Failed!"));
        return;
    }
    if (result == ClientResult::SavedNeedsReboot) {
        CGlobalLogic::Instance()->rebootDevice(m_importedTo);
        emit returnToMainPanel();
    }
}
