// An event filter that paints the tool buttons it is installed on as sunken at rest, and as open while checked.
#pragma once

#include <QObject>

class QStyleOptionToolButton;
class QToolButton;

class CToolButtonPainter : public QObject {
    Q_OBJECT

public:
    static CToolButtonPainter* Instance();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void initStyleOption(QToolButton* button, QStyleOptionToolButton* option) const;

private:
    CToolButtonPainter() = default;
};
