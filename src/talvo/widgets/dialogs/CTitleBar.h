#pragma once

#include <QFrame>
#include <QPointer>

#include <optional>

class QToolButton;

// The drawn title bar of a frameless window or floating panel: logo, title and three buttons. Dragging it moves
// its target, the widget given as parent. What the buttons do is left to subclasses.
class CTitleBar : public QFrame {
    Q_OBJECT

public:
    explicit CTitleBar(QWidget* parent);

    void initUI(const QString& skinDir);
    void setTextColor(const QColor& color);
    void setTextAlignment(Qt::Alignment alignment);
    // Simple: no minimise button, and a double click does not maximise.
    void setSimpleEnable(bool simple);
    void hideMaxNormal();
    bool isMaximized() const { return m_maximized; }

    // While this bar is dragged, the other bar's window is kept to the right of this one.
    void setFollowTitle(CTitleBar* other);
    void moveWidget(int x, int y);

public slots:
    void setTitle(const QString& title);
    virtual void onMinimal() = 0;
    virtual void onMaxNormal(bool checked = false) = 0;
    virtual void onClose() = 0;

protected:
    QWidget* target() const { return m_target; }
    QToolButton* minButton() const { return m_minButton; }
    QToolButton* maxButton() const { return m_maxButton; }
    QToolButton* closeButton() const { return m_closeButton; }
    void setButtonSize(const QSize& size) { m_buttonSize = size; } // before initUI()

    // Switches the target between its normal geometry and the available area of its screen.
    void toggleMaximized(const QString& maxToolTip, const QString& normalToolTip);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* addButton(const QString& name, const QString& toolTip);

    QWidget* m_target;
    QToolButton* m_minButton;
    QToolButton* m_maxButton;
    QToolButton* m_closeButton;
    QPointer<CTitleBar> m_followTitle;
    QString m_skinDir;
    QString m_title{"test title"};
    QColor m_textColor{Qt::black};
    Qt::Alignment m_textAlignment{Qt::AlignLeft | Qt::AlignVCenter};
    QPixmap m_logo;
    QSize m_buttonSize{20, 20};
    QRect m_normalGeometry;
    std::optional<QPoint> m_dragOffset;
    bool m_maximized = false;
    bool m_simple = false;
};
