#pragma once

#include "Ui_CSysBaseConfig.h"

#include <QWidget>

// The client's basic settings. It keeps nothing: every showing reads them anew from where they are stored.
class CSysBaseConfig : public QWidget {
    Q_OBJECT

public:
    explicit CSysBaseConfig(QWidget* parent = nullptr);

signals:
    void sig_autoCapture(bool enable, int seconds);
    void applied();
    void restartRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void connectInterlocks();
    QString chooseFolder(const QLineEdit* current);
    void onOpenFilePath();
    void onOpenDownloadFilePath();
    void onApply();
    void onSettingDefault();

    static bool checkRoom();
    void storeImmediateSettings();
    void storeLogin();
    bool storeFolders();
    QString storedLanguage() const;
    void changeLanguage(const QString& language);

    Ui_CSysBaseConfig m_ui;
};
