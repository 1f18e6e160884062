#pragma once

#include <QWidget>

class QLabel;
class QMovie;

// The desktop alarm counter: a small window above all others that shows how many alarms are unprocessed.
class CDesktopInfoTipWidget : public QWidget {
    Q_OBJECT

public:
    explicit CDesktopInfoTipWidget(QWidget* parent = nullptr);

public slots:
    void onUpdateUnprocessedInfoNum(int total, int unprocessed);
    // Hides the counter, or shows it again.
    void onSetAlarmTipWidget();

signals:
    void showFunction(int id);
    // What the tray menu's entry for the counter should say now.
    void setActionText(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showCount(int count);
    void setTipShown(bool shown);

    QMovie* m_movie;
    QLabel* m_countLabel;
    int m_countWidth = 0;
    bool m_tipShown = true;
    QPoint m_dragPosition;
};
