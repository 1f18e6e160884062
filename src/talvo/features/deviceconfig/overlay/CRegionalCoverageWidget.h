#pragma once

#include "CFramelessWidget.h"

// A black rectangle that stands for a masked part of a channel's picture.
class CRegionalCoverageWidget : public CFramelessWidget {
    Q_OBJECT

public:
    CRegionalCoverageWidget(const QRect& bounds, QWidget* parent);

    void setArea(const QRect& area) { setGeometry(area); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
