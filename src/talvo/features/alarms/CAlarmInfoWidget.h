#pragma once

#include "CDropWidget.h"

class QTableView;
class QToolButton;

// The list of the alarms received in this run, on which the operator marks them as processed. The rows, and the
// limit on their number, are the model manager's.
class CAlarmInfoWidget : public CDropWidget {
    Q_OBJECT

public:
    explicit CAlarmInfoWidget(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* createListSizeChoice();
    void onUpdateAlarmNum(int total, int unprocessed);
    void onProcessAllInfo();
    void onItemDoubleClicked(const QModelIndex& index);

    QToolButton* m_counter;
    QTableView* m_table;
};
