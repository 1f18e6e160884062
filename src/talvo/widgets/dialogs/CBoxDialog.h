#pragma once

#include <QDialog>

#include <optional>

class QScrollArea;
class QToolButton;

// The frame of every box dialog: no system frame, a title band in the skin's colours and round corners.
// The contents margins keep a layout below the band. A dialog that nobody placed opens over its parent.
//
// A dialog that is larger than its screen is held to the screen when it opens: its form scrolls, and the row of
// buttons at the foot of its column stays in sight below it. On a screen that it fits, it keeps its size.
class CBoxDialog : public QDialog {
    Q_OBJECT

public:
    enum Option {
        Draggable = 0x1,   // by its band and its background
        CloseButton = 0x2, // in the band; closes the dialog
    };
    Q_DECLARE_FLAGS(Options, Option)

    // The object name becomes "BoxDialog_" + className.
    explicit CBoxDialog(const QString& className, QWidget* parent = nullptr, Options options = {});

    QToolButton* closeButton() const { return m_closeButton; }
    // What scrolls the form once the dialog was held to a smaller screen; null before.
    QScrollArea* scrollArea() const { return m_scrollArea; }

    void setVisible(bool visible) override;

protected:
    // The coloured strip below the band, above the contents.
    static constexpr int kStripHeight = 3;

    struct Frame {
        QColor bandBegin;
        QColor bandEnd;
        QColor strip;
        QColor titleText;
        int titleHeight = 0;
        int titlePointSize = 0;
        int cornerRadius = 0;
    };

    // From the skin and the settings, unless a dialog has a look of its own.
    virtual Frame frame() const;

    // Runs each time the dialog is opened, but not when it comes back from being minimised.
    virtual void iniDlg() {}

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void holdToScreen();
    void putFormInScrollArea();

    Options m_options;
    QToolButton* m_closeButton = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    std::optional<QPoint> m_dragOffset;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CBoxDialog::Options)
