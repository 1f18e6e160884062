// The floating window that steers a camera: directions, lens, speed, presets and cruises. It only emits PtzCodes.
#pragma once

#include <QDialog>
#include <QPointer>

class CPointTourDialog;
class QComboBox;
class QLayout;
class QToolButton;

class CPtzCtrlPanel : public QDialog {
    Q_OBJECT

public:
    explicit CPtzCtrlPanel(QWidget* parent);

    // A window that follows the panel along its lower edge while the extend button is checked.
    void setExtendWidget(QWidget* widget);
    // Switches the pad, the lens buttons and the speed; presets and cruises stay as they are.
    void setMovementEnabled(bool enable);

signals:
    void ptzContral(int command, int param);
    void cruiseControl(int op, int cruise, int preset, int stayTime);

public slots:
    void onSpeedValueChange(int value);
    void onGotoBtnClicked();
    void onAddBtnClicked();
    void onDelBtnClicked();
    void onStartBtnClicked();
    void onStopBtnClicked();
    void onEditBtnClicked();
    void onShowExtend(bool checked);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLayout* createMovementRow();
    QLayout* createSpeedRow();
    QLayout* createNumberRows();
    void followWithExtendWidget();

    QList<QWidget*> m_movementControls;
    CPointTourDialog* m_cruiseDialog;
    QComboBox* m_presetBox;
    QComboBox* m_cruiseBox;
    QToolButton* m_extendButton = nullptr;
    QPointer<QWidget> m_extendWidget;
};
