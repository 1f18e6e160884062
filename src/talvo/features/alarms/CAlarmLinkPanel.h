#pragma once

#include <records/client/AlarmRecords.h>

#include <QFrame>
#include <QStyledItemDelegate>

class QComboBox;
class QTableWidget;
class QTreeView;

// The editors of the link list: window 1 to 9, preset point 0 ("None") to 255, stay time 10 to 999.
class CAlarmLinkDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CAlarmLinkDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

// Which live videos each alarm of one channel row brings up. It edits the links of the row's record, which the row
// owns: the list is a working copy of one alarm type, written back by saveData().
class CAlarmLinkPanel : public QFrame {
    Q_OBJECT

public:
    enum Column : int { DeviceColumn, ChannelColumn, WindowColumn, PresetColumn, StayColumn, DeleteColumn };
    static constexpr int kMaxLinks = 9;

    explicit CAlarmLinkPanel(QWidget* parent = nullptr);

    // Saves the list into the record bound until now, then shows the first alarm type of this one.
    void setChannel(long deviceId, int rowKind, int channel, Halden_AlarmArmConfig* record);
    // Lets go of the record without writing to it, for a row that is about to go.
    void release();
    bool isBound(const Halden_AlarmArmConfig* record) const { return m_record == record; }

    void saveData();
    void updateLinkinfo();
    void appandLinkChannel(const Halden_LinkVideoPolicy& policy);

signals:
    void configureChanged(int);

public slots:
    void changeAlarmTypeCmb(int rowKind);
    void onDeletePolicy();
    void onPolicyAlarmType(int index);
    void onTreeDoubleClicked(const QModelIndex& index);

private:
    QComboBox* m_alarmType;
    QTableWidget* m_links;
    QTreeView* m_tree;

    long m_deviceId = 0;
    int m_channel = 0;
    Halden_AlarmArmConfig* m_record = nullptr;
    int m_shownType = -1;
};
