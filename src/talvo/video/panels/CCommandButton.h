// A press-and-hold button: reports its command with state 1 when the left button goes down and 0 when it comes up.
#pragma once

#include <QToolButton>

class CCommandButton : public QToolButton {
    Q_OBJECT

public:
    explicit CCommandButton(QWidget* parent);

    void setCommand(int command) { m_command = command; }

signals:
    void clicked(int command, int state);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_command = 0;
};
