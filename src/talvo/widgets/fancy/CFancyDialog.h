#pragma once

#include <QDialog>
#include <QFrame>

// A frameless window with a drawn title band and round corners.
class CWindow : public QFrame {
    Q_OBJECT

public:
    explicit CWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// A dimming backdrop that keeps a CWindow over its centre.
class CFancyDialog : public QDialog {
    Q_OBJECT

public:
    explicit CFancyDialog(QWidget* parent = nullptr);

    CWindow* frameWindow() const { return m_window; }

protected:
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    CWindow* m_window;
};
