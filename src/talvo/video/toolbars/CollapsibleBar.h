// A strip docked at the right edge of another widget. It springs open under the pointer, and fades to a narrow handle
// when the pointer leaves.
#pragma once

#include <QFrame>
#include <QPointer>
#include <QPropertyAnimation>

class CollapsibleBar : public QFrame {
    Q_OBJECT
    Q_PROPERTY(float fader READ fader WRITE setFader)

public:
    // The widget to dock at.
    void setPiker(QWidget* dock);
    // A floated bar stays open.
    void setFloated(bool floated);
    void setShrink(bool shrink, bool animate);
    bool isShrink() const { return m_shrunk && !m_floated; }

    float fader() const { return m_fader; }
    void setFader(float fader);

    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void mouseEnter();

protected:
    static constexpr int kHandleWidth = 12;

    CollapsibleBar(QWidget* parent, Qt::WindowFlags flags);

    QWidget* dock() const { return m_dock; }
    virtual void paintOpen(QPainter& painter) = 0;

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void apply(bool shrunk);

    QPropertyAnimation m_fade;
    QPointer<QWidget> m_dock;
    float m_fader = 1;
    bool m_shrunk = true;
    bool m_floated = false;
};
