#pragma once

#include <QCoreApplication>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;
class QWidget;

// The form of the basic settings. The data of a combo box's entry is the value that is stored for it.
struct Ui_CSysBaseConfig {
    void setupUi(QWidget* page);

    QComboBox* comboBoxLogRetentionTime = nullptr;
    QComboBox* comboBoxAlarmInfoNum = nullptr;
    QComboBox* comboBoxLanguage = nullptr;
    QComboBox* comboBoxFluencyLevel = nullptr;
    QCheckBox* checkBoxAutoCapture = nullptr;
    QLineEdit* lineEditAutoCapture = nullptr;

    QCheckBox* checkBoxAutoLogin = nullptr;
    QCheckBox* checkBoxRememberPassword = nullptr;
    QCheckBox* checkBoxAutoStartApp = nullptr;
    QCheckBox* checkBoxAutoSelectStream = nullptr;
    QCheckBox* checkBoxResumeLastPreviewStatus = nullptr;
    QCheckBox* checkBoxAutoSyncSystemTime = nullptr;
    QCheckBox* checkBoxShowWizard = nullptr;

    QLineEdit* lineEditPicturePath = nullptr;
    QToolButton* toolButtonBrowse = nullptr;
    QLineEdit* lineEditDownloadPath = nullptr;
    QToolButton* toolButtonDownloadBrowse = nullptr;

    QToolButton* toolButtonApply = nullptr;
    QToolButton* toolButtonDefault = nullptr;

    static constexpr int kMinCaptureSeconds = 30;
    static constexpr int kMaxCaptureSeconds = 6000;
    static constexpr char kEnglish[] = "English";

    Q_DECLARE_TR_FUNCTIONS(CSysBaseConfig)
};
