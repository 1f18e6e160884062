#pragma once

#include "StoppableWorker.h"

#include <QWidget>

class QLineEdit;
class QToolButton;

// The page that backs the user's data up, hands a backup to the restore program, and converts recordings to AVI.
class CBackupWidget : public QWidget {
    Q_OBJECT

public:
    explicit CBackupWidget(QWidget* parent);

private:
    QToolButton* newButton(const QString& text, const std::function<void()>& action);
    QToolButton* newFolderButton(QLineEdit* field);
    void onbtnH264BackClicked();
    void onDevicesExportClicked();
    void onDevicesImportClicked();
    void onbtnConvertClicked();

    // The page is disabled until the job has ended. The job answers what to tell the operator, if anything.
    void runInBackground(const std::function<QString()>& job);

    QLineEdit* m_backupPath;
    QLineEdit* m_recoveryPath;
    QLineEdit* m_h264File;
    QLineEdit* m_aviFolder;
    StoppableWorker m_worker;
};
