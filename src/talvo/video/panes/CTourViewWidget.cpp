/*
 * Adds a close button that reports BTN_STOP; OnActive() shows its title bar for an active pane and
 * hides it otherwise.
 */
#include "CTourViewWidget.h"

#include <QIcon>

CTourViewWidget::CTourViewWidget(QWidget* parent, int index, int titleStyle, _WND_TYPE kind)
    : CVideoWidget(parent, index, titleStyle, kind)
{
    addTitleButton(QIcon(imagePath("close")), tr("Close"), BTN_STOP);
}

void CTourViewWidget::OnActive(bool active, bool)
{
    CVideoWidget::OnActive(active, false);
    titleBar()->setVisible(active);
}
