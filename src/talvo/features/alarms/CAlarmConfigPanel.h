#pragma once

#include <QFrame>

class CAlarmDefinedPanel;
class QToolButton;
class QTreeView;

// Arms and disarms the alarms of one device, channel by channel, and edits the videos that each alarm brings up.
// Pressing a device in the tree shows its rows; "Apply" stores every row on the device.
class CAlarmConfigPanel : public QFrame {
    Q_OBJECT

public:
    explicit CAlarmConfigPanel(QWidget* parent = nullptr);

    void updateDefindInfo(long deviceId);
    CAlarmDefinedPanel* definedPanel() const { return m_defined; }

public slots:
    void onTreePressed(const QModelIndex& index);
    void onApply();

private:
    void initSignals();

    QTreeView* m_tree;
    CAlarmDefinedPanel* m_defined;
    QToolButton* m_apply;
};
