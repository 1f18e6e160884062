// A press-and-hold button: reports its command with state 1 when the left button goes down and 0 when it comes up,
// or when it is hidden, disabled or blocked by a dialog before that.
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
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHeld(bool held);

    int m_command = 0;
    bool m_held = false;
};
