// A collapsible strip of checkable actions, two of which open the PTZ and the colour panel beside it.
#pragma once

#include "CollapsibleBar.h"

#include <QHash>

// Lists actions in a strip that does its own painting, hover and mouse handling, with actionAt()
// turning a point into an action. Presses and clicks leave through two signals that carry the
// action.
class SideBar : public CollapsibleBar {
    Q_OBJECT

public:
    explicit SideBar(QWidget* parent = nullptr);

    QAction* addItem(const QString& text, const QIcon& icon);
    QAction* actionAt(QPoint point) const;
    QSize sizeHint() const override;

signals:
    void itemPressed(QAction* action);
    void itemClicked(QAction* action);

protected:
    void paintOpen(QPainter& painter) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addPanel(const QString& text, QWidget* panel);
    QRect rowRect(int row) const;

    // Keyed by QObject*, the type in which eventFilter() receives the watched object, so a lookup
    // needs no cast.
    QHash<QObject*, QAction*> m_panelActions;
    bool m_painted = true;
};
