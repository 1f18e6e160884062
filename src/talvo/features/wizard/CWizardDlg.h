#pragma once

#include <QDialog>

#include <memory>

class CWaitingWidget;
class QCheckBox;
class QRadioButton;

// Asks a new operator whether to add every device that the last search found, or to add devices by hand.
class CWizardDlg : public QDialog {
    Q_OBJECT

public:
    explicit CWizardDlg(QWidget* parent = nullptr);
    ~CWizardDlg() override;

    void SetSwitchVisible(bool visible);

signals:
    // The function page to open next.
    void sig_action(int functionWidget);

public slots:
    void onNext();
    void onAddAllNearbyDevice();
    void onNextDontShowStateChanged(int state);

private:
    QRadioButton* m_autoAdd;
    QCheckBox* m_dontShow;
    std::unique_ptr<CWaitingWidget> m_countdown; // a window of its own: it shows while the wizard is hidden
};
