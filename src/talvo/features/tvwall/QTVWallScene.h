// The TV wall: a 2000 x 1000 area on which each decoder of the scheme on show stands as one window item. It takes
// decoders dragged from the decoder tree while the scheme is edited, once each, and colours them by their state.
#pragma once

#include "DecoderSchemes.h"

#include <QGraphicsScene>
#include <QGraphicsView>

#include <map>

class CDecoderItem;

class QTVWallScene : public QGraphicsScene {
    Q_OBJECT

public:
    static constexpr int kWallWidth = 2000;
    static constexpr int kWallHeight = 1000;

    explicit QTVWallScene(QObject* parent = nullptr);

    void setEditable(bool flag);
    bool isEditable() const { return m_editable; }
    // Shows the scheme's windows, none of them editable. A null scheme changes nothing.
    void initScene(PREPROGRAM* scheme);
    // Takes the decoder's window off the wall and out of the scheme; false when it has none.
    bool removeItem(long devID);
    CDecoderItem* itemOf(long devID) const;
    int itemCount() const { return static_cast<int>(m_itemMap.size()); }
    virtual QStringList mimeTypes() const;

public slots:
    // Empties the wall; the scheme stays the one that drops extend.
    void clear();
    void onDeviceDisconnect(long devID);
    void onDeviceConnect(long devID);

signals:
    void doubleClicked(long devID);
    void rightClicked(long devID);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    void addItem(CDecoderItem* item, long devID);

    PREPROGRAM* m_preProgram = nullptr; // the scheme manager's
    bool m_acceptDrag = false;
    bool m_editable = false;
    std::map<long, CDecoderItem*> m_itemMap; // owned through the scene
};

// A view of the wall; the panel uses a plain graphics view.
class QTVWall : public QGraphicsView {
    Q_OBJECT

public:
    explicit QTVWall(QWidget* parent = nullptr);

protected:
    void dropEvent(QDropEvent* event) override;
};
