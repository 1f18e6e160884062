#pragma once

#include <QWidget>

#include <optional>

struct TITLE_DOTS;

// A title over a channel's picture, in black on white, which can be dragged within the picture.
class COverplayOSDWidget : public QWidget {
    Q_OBJECT

public:
    explicit COverplayOSDWidget(QWidget* parent);

    // The picture's place in the parent, and the text, to which the widget sizes itself.
    void setPicRect(const QRect& picture, const QString& text);
    void moveWithinPicture(const QPoint& topLeft);
    const QString& text() const { return m_text; }

    // The text as a camera stamps it on its pictures, in rows twice as wide as the widget.
    void renderDots(TITLE_DOTS& dots) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintTitle(QPaintDevice* target, QFont::StyleStrategy strategy) const;

    QRect m_picture;
    QString m_text;
    std::optional<QPoint> m_grip; // from the mouse to the top left corner, during a drag
};
