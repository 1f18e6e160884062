#pragma once

#include <QWidget>

class CConfigPageBase;
class QTabWidget;

// A device's alarm input and alarm output pages side by side as two tabs, with Apply, OK and Cancel below them. The
// pages fetch and store their own records through the function page that the panel lies in; Apply stores only the
// page in front.
class CAlarmIOConfig : public QWidget {
    Q_OBJECT

public:
    explicit CAlarmIOConfig(QWidget* parent = nullptr);

    // Enables or disables every widget directly inside the panel.
    void onEnableAllControl(bool enable);

public slots:
    void onOk();
    void onApply();

signals:
    void returnToMainPanel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Null before the first show.
    CConfigPageBase* currentPage() const;

    QTabWidget* m_tabs;
    CConfigPageBase* m_input = nullptr;
    CConfigPageBase* m_output = nullptr;
};
