#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QStandardItemModel;
class QTableView;

// The scheduled recorder's options and the disks it records to, kept in the user's settings. Shown afresh each
// time; "OK" checks and stores them all.
class CCronvidDiskSetWidget : public QWidget {
    Q_OBJECT

public:
    // One volume that this computer offers for recordings.
    struct DiskInfo {
        QString name; // the folder, which is what the recorder is told
        bool unusable = false;
        quint64 totalGB = 0;
        quint64 usedGB = 0;
        quint64 freeGB = 0;
    };

    enum Column : int { CheckColumn, NameColumn, TotalColumn, UsedColumn, FreeColumn, PercentColumn };

    explicit CCronvidDiskSetWidget(QWidget* parent = nullptr);

    void getDiskInfo();
    void showDiskInfo();
    void removeAllDiskInfo();
    static bool IsDiskUsed(const QString& name);
    QString getSelectDiskInfo() const;

    const QList<DiskInfo>& disks() const { return m_disks; }
    QStandardItemModel* table() const { return m_model; }

public slots:
    void onBtnSave();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_reserve;
    QLineEdit* m_packetTime;
    QCheckBox* m_overwrite;
    QLineEdit* m_alarmTime;
    QTableView* m_view;
    QStandardItemModel* m_model;
    QList<DiskInfo> m_disks;
};
