// The row of buttons under a pane grid: one for each split, and optionally "save view" and "tour". It only emits.
#pragma once

#include <QWidget>

class QHBoxLayout;
class QToolButton;

class CVToolBtnPanel : public QWidget {
    Q_OBJECT

public:
    enum Function { MaximizeWindow, SaveView, Tour };
    enum Buttons { WithFunctions, SplitsOnly };

    CVToolBtnPanel(const QList<int>& modes, QWidget* parent, Buttons buttons);

signals:
    void changeWindowMode(int paneCount);
    void triggerFunction(int function);

public slots:
    void onUpdateTourStatus(bool touring);

private:
    QToolButton* addButton(const QString& picture, const QString& toolTip);

    QHBoxLayout* m_row;
    QToolButton* m_tourButton = nullptr;
};
