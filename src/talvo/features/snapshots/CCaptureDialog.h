// Shows a snapshot that was just taken by hand. Accepted means that the operator wants to keep its file.
#pragma once

#include "CBoxDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

struct Ui_CCaptureDialog {
    void setupUi(QDialog* dialog);

    QGroupBox* groupBoxPic = nullptr;
    QLabel* Picture = nullptr;
    QLabel* labelDeviceName = nullptr;
    QLabel* labelChannel = nullptr;
    QLabel* labelDateTime = nullptr;
    QLabel* labelFormat = nullptr;
    QLabel* labelSize = nullptr;
    QLineEdit* lineEditSavePath = nullptr;
    QToolButton* toolButtonSave = nullptr;
    QToolButton* toolButtonCancel = nullptr;
};

class CCaptureDialog : public CBoxDialog {
    Q_OBJECT

public:
    explicit CCaptureDialog(QWidget* parent = nullptr);

    // 0 when the picture loaded, else -1. The channel counts from 0.
    int setImage(long deviceId, int channel, int result, const QString& path);

public slots:
    void onSavePicure() { accept(); }
    void onCancel() { reject(); }

private:
    Ui_CCaptureDialog m_ui;
};
