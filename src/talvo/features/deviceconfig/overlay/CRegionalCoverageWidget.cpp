#include "CRegionalCoverageWidget.h"

#include "CStyleManager.h"

#include <QPainter>

CRegionalCoverageWidget::CRegionalCoverageWidget(const QRect& bounds, QWidget* parent)
    : CFramelessWidget(bounds, parent, true)
{
}

// The outline keeps it in sight on a dark picture.
void CRegionalCoverageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setBrush(Qt::black);
    painter.setPen(CStyleManager::color(SkinRole::OnVideoMuted));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
