#pragma once

#include "CGreyBoxDialog.h"

class QTabWidget;
class QToolButton;

// Leads through the three steps of a new alarm plan: its sources, its linkage and its time. It is a form only: no
// plan is kept, and "Save" on the last step stores nothing.
class CAlarmConfigNewPlanWidget : public CGreyBoxDialog {
    Q_OBJECT

public:
    enum Step : int { SourceStep, LinkageStep, TimeStep };

    explicit CAlarmConfigNewPlanWidget(QWidget* parent = nullptr);

    int step() const { return m_step; }

signals:
    void changeTabShow(int index);

public slots:
    void onCancel();
    void onchangeBtnShow(int index);
    void onPreChangeTabShow();
    void onNextChangeTabShow();

private:
    int m_step = SourceStep;
    QToolButton* m_previous;
    QToolButton* m_next;
    QToolButton* m_cancel;
};
