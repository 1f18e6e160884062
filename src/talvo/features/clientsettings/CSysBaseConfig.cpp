#include "CSysBaseConfig.h"

#include "AutoStart.h"
#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "CMessageBox.h"
#include "CSqlLogManager.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"
#include "Paths.h"
#include "ReplaceFile.h"
#include "SavedPassword.h"
#include "UserSettings.h"

#include <QFileDialog>

namespace {

constexpr int kMaxDownloadPathLength = 170;
constexpr int kDefaultCaptureSeconds = 60;
constexpr int kDefaultFluency = 4;

// The first entry stands in for a value that the box does not offer.
void selectValue(QComboBox* box, const QVariant& value)
{
    box->setCurrentIndex(std::max(box->findData(value), 0));
}

} // namespace

CSysBaseConfig::CSysBaseConfig(QWidget* parent)
    : QWidget(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.toolButtonApply, &QToolButton::clicked, this, &CSysBaseConfig::onApply);
    connect(m_ui.toolButtonDefault, &QToolButton::clicked, this, &CSysBaseConfig::onSettingDefault);
    connect(m_ui.toolButtonBrowse, &QToolButton::clicked, this, &CSysBaseConfig::onOpenFilePath);
    connect(m_ui.toolButtonDownloadBrowse, &QToolButton::clicked, this, &CSysBaseConfig::onOpenDownloadFilePath);
    connectInterlocks();
}

// Starting by itself needs the automatic login, and that needs the remembered password.
void CSysBaseConfig::connectInterlocks()
{
    connect(m_ui.checkBoxRememberPassword, &QCheckBox::toggled, this, [this](bool checked) {
        if (!checked) {
            m_ui.checkBoxAutoStartApp->setChecked(false);
            m_ui.checkBoxAutoLogin->setChecked(false);
        }
    });
    connect(m_ui.checkBoxAutoLogin, &QCheckBox::toggled, this, [this](bool checked) {
        if (!checked)
            m_ui.checkBoxAutoStartApp->setChecked(false);
    });
    connect(m_ui.checkBoxAutoStartApp, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked) {
            m_ui.checkBoxRememberPassword->setChecked(true);
            m_ui.checkBoxAutoLogin->setChecked(true);
        }
    });
    connect(m_ui.checkBoxAutoCapture, &QCheckBox::toggled, m_ui.lineEditAutoCapture, &QWidget::setEnabled);
}

void CSysBaseConfig::showEvent(QShowEvent* event)
{
    if (event->spontaneous())
        return;

    CGlobalLogic* logic = CGlobalLogic::Instance();
    const SettingsFile user = logic->userSettings();
    selectValue(m_ui.comboBoxLanguage, storedLanguage());
    selectValue(m_ui.comboBoxLogRetentionTime, user.value(UserSettings::kLogSavingDays));
    selectValue(m_ui.comboBoxAlarmInfoNum, CMainIni::GetAlarmInfoNum());
    selectValue(m_ui.comboBoxFluencyLevel, CMainIni::GetFluencyLevel());
    m_ui.lineEditPicturePath->setText(logic->getCapturePath());
    m_ui.lineEditDownloadPath->setText(logic->getDownloadPath());

    m_ui.checkBoxAutoStartApp->setChecked(AutoStart::isEnabled());
    m_ui.checkBoxAutoLogin->setChecked(CMainIni::isAutoLogin());
    m_ui.checkBoxRememberPassword->setChecked(CMainIni::isSavePassword());
    m_ui.checkBoxAutoSelectStream->setChecked(user.value(UserSettings::kAutoStream));
    m_ui.checkBoxResumeLastPreviewStatus->setChecked(user.value(UserSettings::kResumePreview));
    m_ui.checkBoxShowWizard->setChecked(CMainIni::isShowWizard());
    m_ui.checkBoxAutoSyncSystemTime->setChecked(CMainIni::GetAutoSyncSystemTime());
    m_ui.checkBoxAutoCapture->setChecked(CMainIni::isAutoCapture());
    m_ui.lineEditAutoCapture->setEnabled(CMainIni::isAutoCapture());
    m_ui.lineEditAutoCapture->setText(QString::number(CMainIni::GetAutoCaptureTime()));
}

// A language without a translation, as the system's usually is, shows in English.
QString CSysBaseConfig::storedLanguage() const
{
    const QString language = CMainIni::currentLanguage();
    return m_ui.comboBoxLanguage->findData(language) >= 0 ? language : Ui_CSysBaseConfig::kEnglish;
}

QString CSysBaseConfig::chooseFolder(const QLineEdit* current)
{
    const QString start = current->text().isEmpty() ? QStringLiteral("/home") : current->text();
    return QFileDialog::getExistingDirectory(this, tr("Open Directory"), start,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

void CSysBaseConfig::onOpenFilePath()
{
    const QString folder = chooseFolder(m_ui.lineEditPicturePath);
    if (!folder.isEmpty())
        m_ui.lineEditPicturePath->setText(folder);
}

void CSysBaseConfig::onOpenDownloadFilePath()
{
    const QString folder = chooseFolder(m_ui.lineEditDownloadPath);
    if (folder.size() > kMaxDownloadPathLength)
        FancyMessageBox::showMessage(tr("Download path is too long, please reset the download path"));
    else if (!folder.isEmpty())
        m_ui.lineEditDownloadPath->setText(folder);
}

void CSysBaseConfig::onApply()
{
    const bool capture = m_ui.checkBoxAutoCapture->isChecked();
    const int captureSeconds = m_ui.lineEditAutoCapture->text().toInt();
    if (captureSeconds < Ui_CSysBaseConfig::kMinCaptureSeconds) {
        FancyMessageBox::showMessage(tr("Auto capture time interval must be more than 30 seconds"));
        return;
    }
    if (!checkRoom())
        return;
    CMainIni::EnableAutoCapture(capture);
    CMainIni::SetAutoCaptureTime(captureSeconds);
    emit sig_autoCapture(capture, captureSeconds);

    const SettingsFile user = CGlobalLogic::Instance()->userSettings();
    user.setValue(UserSettings::kResumePreview, m_ui.checkBoxResumeLastPreviewStatus->isChecked());
    user.setValue(UserSettings::kAutoStream, m_ui.checkBoxAutoSelectStream->isChecked());
    CMainIni::setShowWizard(m_ui.checkBoxShowWizard->isChecked());
    storeImmediateSettings();
    storeLogin();
    const bool foldersStored = storeFolders();
    emit applied();

    const QString language = m_ui.comboBoxLanguage->currentData().toString();
    if (language != storedLanguage())
        changeLanguage(language);
    else if (foldersStored)
        FancyMessageBox::showMessage(tr("Success!"));
}

// Tells the operator when the settings files cannot be written, which they do not report themselves.
bool CSysBaseConfig::checkRoom()
{
    const bool room = canReplaceFile(SettingsFile::global().path());
    if (!room)
        FancyMessageBox::showMessage(tr("The settings could not be saved."));
    return room;
}

// Those that Default stores too, without waiting for Apply.
void CSysBaseConfig::storeImmediateSettings()
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    const int logDays = m_ui.comboBoxLogRetentionTime->currentData().toInt();
    logic->userSettings().setValue(UserSettings::kLogSavingDays, logDays);
    CSqlLogManager::Instance()->SetLogMaxSaveDays(logDays);

    CMainIni::SetMaxAlarmInfoNum(m_ui.comboBoxAlarmInfoNum->currentData().toInt());

    const int fluency = m_ui.comboBoxFluencyLevel->currentData().toInt();
    if (fluency != CMainIni::GetFluencyLevel())
        logic->setFluencyLevel(fluency);
    CMainIni::SetFluencyLevel(fluency);

    CMainIni::SetAutoSyncSystemTime(m_ui.checkBoxAutoSyncSystemTime->isChecked());
}

void CSysBaseConfig::storeLogin()
{
    const bool remember = m_ui.checkBoxRememberPassword->isChecked();
    AutoStart::setEnabled(m_ui.checkBoxAutoStartApp->isChecked());
    CMainIni::setAutoLogin(m_ui.checkBoxAutoLogin->isChecked());
    CMainIni::setSavePassword(remember);

    Halden_UserInfo user;
    if (CGlobalLogic::Instance()->getCurrentUser(&user) <= 0)
        return;
    const QString password = remember ? SavedPassword::encipher(FixedText::read(user.password)) : QString();
    CMainIni::setUser(FixedText::read(user.userName), password, user.accountKind);
}

// Tells the operator of a folder that the client library refuses.
bool CSysBaseConfig::storeFolders()
{
    CGlobalLogic* logic = CGlobalLogic::Instance();
    const int pictures = logic->setCapturePath(m_ui.lineEditPicturePath->text());
    const int downloads = logic->setDownloadPath(m_ui.lineEditDownloadPath->text());
    if (pictures <= 0)
        FancyMessageBox::showMessage(tr("Picture Path") + ": " + CGlobalLogic::parseError(pictures));
    else if (downloads <= 0)
        FancyMessageBox::showMessage(tr("Download Path") + ": " + CGlobalLogic::parseError(downloads));
    return pictures > 0 && downloads > 0;
}

void CSysBaseConfig::changeLanguage(const QString& language)
{
    CMainIni::setLanguage(language);
    if (CMessageBox::confirm(this, tr("Do you want to restart this application immediately?")))
        emit restartRequested();
}

void CSysBaseConfig::onSettingDefault()
{
    m_ui.comboBoxLogRetentionTime->setCurrentIndex(0);
    m_ui.comboBoxAlarmInfoNum->setCurrentIndex(0);
    selectValue(m_ui.comboBoxFluencyLevel, kDefaultFluency);
    m_ui.checkBoxAutoSyncSystemTime->setChecked(true);
    if (checkRoom())
        storeImmediateSettings();

    m_ui.lineEditPicturePath->setText(Paths::inHome("pictures"));
    m_ui.lineEditDownloadPath->setText(Paths::inHome("downloads"));
    selectValue(m_ui.comboBoxLanguage, "SimpChinese");
    for (QCheckBox* box : {m_ui.checkBoxAutoCapture, m_ui.checkBoxAutoStartApp, m_ui.checkBoxResumeLastPreviewStatus,
                           m_ui.checkBoxAutoSelectStream, m_ui.checkBoxShowWizard, m_ui.checkBoxAutoLogin,
                           m_ui.checkBoxRememberPassword})
        box->setChecked(false);
    m_ui.lineEditAutoCapture->setText(QString::number(kDefaultCaptureSeconds));
}
