// A decoder's window on the TV wall: a rectangle with the decoder's name that can be moved and, by its eight
// handles, resized while the scheme is edited. Every accepted drag is written back into the scheme's window record.
#pragma once

#include "DecoderSchemes.h"

#include <QGraphicsRectItem>
#include <QGraphicsWidget>
#include <QList>

// A small square on the border of its host that shows where the host can be resized.
class EResizeFocus : public QGraphicsRectItem {
public:
    // Clockwise from the top.
    enum PosInHost {
        POS_TOP,
        POS_TOP_RIGHT,
        POS_RIGHT,
        POS_BOTTOM_RIGHT,
        POS_BOTTOM,
        POS_BOTTOM_LEFT,
        POS_LEFT,
        POS_TOP_LEFT,
    };
    enum { Type = UserType + 1 };

    EResizeFocus(PosInHost pos, QGraphicsItem* host);
    EResizeFocus(double size, PosInHost pos, QGraphicsItem* host);

    int type() const override { return Type; }
    void locateInHost();
    PosInHost getInHost() const { return m_posInHost; }

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;

private:
    PosInHost m_posInHost;
    double m_size;
};

class CDecoderItem : public QGraphicsWidget {
    Q_OBJECT

public:
    enum { Type = UserType + 100 };
    static constexpr double kMinimumFrame = 20; // the drawn frame's least width and height
    static constexpr QRgb kOnline = 0x3187c2;
    static constexpr QRgb kOffline = 0x7f7f7f;

    explicit CDecoderItem(QGraphicsWidget* parent = nullptr);
    explicit CDecoderItem(const QString& name, QGraphicsWidget* parent = nullptr);

    int type() const override { return Type; }
    // Takes name, size and place from the record, which stays the scheme's.
    void initItem(DECODER_WND* wnd);
    DECODER_WND* window() const { return m_wnd; }
    void setFillColor(QRgb rgb);
    QRgb fillColor() const { return m_fillColor; }
    void setEditable(bool editable) { m_editable = editable; }
    bool isEditable() const { return m_editable; }
    void showResizeFocus(bool show);
    const QList<EResizeFocus*>& resizeFocuses() const { return m_focusList; }
    // Whether the item's frame would stand beyond the wall.
    static bool handleCollisions(const QGraphicsItem* item);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    virtual QStringList mimeTypes() const;

signals:
    void doubleClicked(long devID);
    void rightClicked(long devID);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    void createResizeFocus();
    QRectF frameRect() const;
    void resizeFrame(const QPointF& offset);
    void moveFrame(const QPointF& scenePos);
    void finishDrag();

    double m_width = 100;
    double m_height = 80;
    double m_focusSize = 6; // also the margin between the edge and the drawn frame
    bool m_resizing = false;
    QList<EResizeFocus*> m_focusList;
    EResizeFocus* m_curFocus = nullptr;
    QPointF m_pressPos;
    QGraphicsRectItem* m_dragFrame = nullptr; // a child of the item from press to release
    QString m_name;
    bool m_editable = false;
    DECODER_WND* m_wnd = nullptr;
    QRgb m_fillColor = 5;
};
