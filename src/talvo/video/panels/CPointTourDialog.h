// Adds presets to a camera's cruise, removes them, or clears it. The camera keeps the list; nothing is read back.
#pragma once

#include "CBoxDialog.h"

class QComboBox;
class QLineEdit;

class CPointTourDialog : public CBoxDialog {
    Q_OBJECT

public:
    explicit CPointTourDialog(QWidget* parent);

    void initDlg(int cruise);
    // What to tell the operator when the operation went through; for whoever carries it out and knows.
    static QString successText(int op);

signals:
    // op is one of the cruise-point PtzCodes; the stay time is in seconds.
    void cruiseControl(int op, int cruise, int preset, int stayTime);

public slots:
    void onAddPreset();
    void onRemovePreset();
    void onClearPreset();

private:
    void sendPoint(int op);

    QLineEdit* m_leCruise;
    QComboBox* m_cmbPreset;
    QLineEdit* m_leStayTime;
};
