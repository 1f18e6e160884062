#pragma once

#include "CBoxDialog.h"

class QLineEdit;

// Divides a disk between recordings and snapshots.
class CDiskPartitionWidget : public CBoxDialog {
    Q_OBJECT

public:
    explicit CDiskPartitionWidget(QWidget* parent = nullptr);

    // In MB. The caller sets all three before exec(); the first two always add up to the third.
    int recordSize = 0;
    int pictureSize = 0;
    int totalSize = 0;

private:
    struct Part {
        int& size;
        QLineEdit* edit;
    };

    void iniDlg() override;
    void divide(const Part& typed, const Part& other);
    void onBtnOK();

    Part m_record;
    Part m_picture;
};
