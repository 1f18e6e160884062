#include "CMyComboBox.h"

#include <QWheelEvent>

CMyComboBox::CMyComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

// Ignored, so that the scroll area around it scrolls instead.
void CMyComboBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
