#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;

// A countdown in seconds that the operator can cancel.
class CWaitingWidget : public QDialog {
    Q_OBJECT

public:
    CWaitingWidget(int seconds, const QString& content, QWidget* parent = nullptr);

    void setContent(const QString& content);
    bool start();
    bool stop();

    void reject() override; // Escape cancels too

signals:
    void sig_timeout(); // after the dialog has hidden itself

public slots:
    void onCancel();

private:
    void tick();
    void showSeconds(int seconds);

    const int m_totalSeconds;
    int m_secondsLeft;
    QTimer m_timer;
    QLabel* m_content;
    QLabel* m_time;
};
