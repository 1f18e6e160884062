#include "CDropWidget.h"

#include <QDropEvent>
#include <QMimeData>

CDropWidget::CDropWidget(QWidget* parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_StyledBackground);
}

bool CDropWidget::accepts(const QDropEvent* event) const
{
    const QMimeData* data = event->mimeData();
    return event->source() != this && QString::fromUtf8(data->data("id")).isEmpty()
           && !data->hasFormat("application/x-qabstractitemmodeldatalist");
}

void CDropWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(accepts(event));
}

void CDropWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->setAccepted(accepts(event));
}

void CDropWidget::dropEvent(QDropEvent* event)
{
    event->setAccepted(accepts(event));
    if (event->isAccepted())
        event->setDropAction(Qt::MoveAction);
}
