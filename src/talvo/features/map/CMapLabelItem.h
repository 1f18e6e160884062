#pragma once

#include "MapNode.h"

#include <QBasicTimer>
#include <QGraphicsWidget>

#include <optional>

// A marker on a map: a labelled box that keeps its size at every zoom and flashes during an alarm. In edit mode it
// can be dragged, and removed through its close button.
class CMapLabelItem : public QGraphicsWidget {
    Q_OBJECT

public:
    explicit CMapLabelItem(bool editable, QGraphicsItem* parent = nullptr);

    // Takes its id, place and text from the node; a camera's text comes from the device list.
    void initItem(const MapNode& node);
    void setEditble(bool editable);

    const QString& id() const { return m_id; }
    const QString& text() const { return m_text; }
    bool isFlashing() const { return m_flashTimer.isActive(); }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public slots:
    void start();
    void stop();

signals:
    void DoubleClicked(const QString& index);
    void itemRmoved(const QString& index);
    void itemMoved();

protected:
    virtual QString textOf(const MapNode& node) const;
    virtual QString iconOf(const MapNode& node) const;

    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    static QPoint iconPosition() { return {-8, -18}; }
    QRect textPosition() const;
    QRect closeBtnPosition() const;

    QString m_id;
    QString m_text;
    int m_textWidth = 0;
    QPixmap m_icon;
    bool m_editable;
    std::optional<QPointF> m_grabOffset; // from the mouse to the marker, while it is dragged
    Qt::GlobalColor m_textColour = Qt::white;
    QBasicTimer m_flashTimer;
};

// The marker of a sub-map.
class CMapImageItem : public CMapLabelItem {
    Q_OBJECT

public:
    using CMapLabelItem::CMapLabelItem;

protected:
    QString textOf(const MapNode& node) const override;
    QString iconOf(const MapNode& node) const override;
};
