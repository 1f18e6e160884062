#pragma once

#include <QWidget>

class QComboBox;
class QStandardItemModel;
class QTableView;

// The step pages of the new alarm plan dialog. They keep nothing: only the source table follows the operator.

// An alarm type and the channels checked in the tree: one table row for each checked channel.
class CNewPlanSource : public QWidget {
    Q_OBJECT

public:
    enum Column : int { NumberColumn, ChannelColumn, TypeColumn, OperationColumn };

    explicit CNewPlanSource(QWidget* parent = nullptr);

    QStandardItemModel* sources() const { return m_model; }

public slots:
    void onchangedChannelCheck(long deviceId, int channel);
    void onchangedAlarmType(int index);
    void onclearSourcetable();

private:
    QTableView* m_table;
    QStandardItemModel* m_model;
    QComboBox* m_alarmType;
    QString m_alarmTypeText;
};

// A device tree beside an empty table of linked channels.
class CNewPlanLinkageChannel : public QWidget {
    Q_OBJECT

public:
    explicit CNewPlanLinkageChannel(QWidget* parent = nullptr);
};

// The same for alarm outputs.
class CNewPlanLinkageAlarmOutput : public QWidget {
    Q_OBJECT

public:
    explicit CNewPlanLinkageAlarmOutput(QWidget* parent = nullptr);
};

// The two linkage pages as tabs.
class CNewPlanLinkage : public QWidget {
    Q_OBJECT

public:
    explicit CNewPlanLinkage(QWidget* parent = nullptr);
};

// The time step, which has nothing to set yet.
class CNewPlanSetTime : public QWidget {
    Q_OBJECT

public:
    explicit CNewPlanSetTime(QWidget* parent = nullptr);
};
