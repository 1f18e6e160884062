// The pane of the live view. While it plays, its title bar offers proportion, record, snapshot, PTZ and close.
#pragma once

#include "CVideoWidget.h"

class QComboBox;

class CMonitorWidget : public CVideoWidget {
    Q_OBJECT

public:
    CMonitorWidget(QWidget* parent, int nIndex, int titleStyle);

    void SetFishEyeEnable(bool bEnable, int nMode) override;

signals:
    // Asks for the PTZ panel; whoever checks the right answers through onShowPtzWidget().
    void sig_onPtzClicked();

public slots:
    void onShowPtzWidget(bool show);

protected:
    void slot_setBtnCheck(Btn_Type_EX btnType, bool bCheck) override;

private:
    using ChoiceSignal = void (CVideoWidget::*)(void*, int);
    QComboBox* addChoiceBox(const QString& toolTip, const QStringList& items, ChoiceSignal chosen);

    QComboBox* m_fishModeBox;
    QToolButton* m_recordButton;
};
