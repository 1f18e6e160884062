#pragma once

#include <QTreeView>

// A tree view that reports presses on its rows, and toggles check boxes itself so that they are easier to hit.
class ClickableTreeView : public QTreeView {
    Q_OBJECT

signals:
    void leftClicked(const QModelIndex& index);
    void rightClicked(const QModelIndex& index);
    void checkChanged(const QModelIndex& index);

protected:
    explicit ClickableTreeView(QWidget* parent);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // Runs once the pressed row is current, and before the press is reported.
    virtual void notePress(const QMouseEvent&) {}

private:
    bool toggleCheckAt(const QPoint& position);
};
