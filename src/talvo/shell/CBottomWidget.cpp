#include "CBottomWidget.h"

#include "Form.h"

CBottomWidget::CBottomWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("CBottomWidget");
    setWindowTitle(tr("CBottomWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet("QLabel{color:rgb(92,101,118);font-family:Arial Black;font-size:16px;}");
    resize(535, 30);

    form::fill(this,
               form::row({
                   form::label(tr("User:"), "labelUserTag"),
                   form::label(tr("admin"), "labelUser"),
                   form::label(tr("Time:"), "labelTimeTag"),
                   form::label(tr("2014/12/20  12:00:00"), "labelTime"),
                   form::stretch,
               }),
               QMargins(10, 0, 10, 0));
}
