#pragma once

#include <QDialog>

#include <optional>

class QToolButton;

// The frame of every box dialog: no system frame, a title band in the skin's colours and round corners.
// The contents margins keep a layout below the band. A dialog that nobody placed opens over its parent.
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

    void setVisible(bool visible) override;

protected:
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
    Options m_options;
    QToolButton* m_closeButton = nullptr;
    std::optional<QPoint> m_dragOffset;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CBoxDialog::Options)
