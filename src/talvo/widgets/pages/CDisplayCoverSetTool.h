#pragma once

#include <QWidget>

// An empty form.
class CDisplayCoverSetTool : public QWidget {
    Q_OBJECT

public:
    explicit CDisplayCoverSetTool(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        resize(400, 300);
        setWindowTitle(tr("CDisplayCoverSetTool"));
    }
};
