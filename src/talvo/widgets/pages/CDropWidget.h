#pragma once

#include <QWidget>

// The base of the function pages. It swallows stray drops and refuses those meant for a pane or a map.
class CDropWidget : public QWidget {
    Q_OBJECT

public:
    explicit CDropWidget(QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool accepts(const QDropEvent* event) const;
};
