#include "CMyCloudWidget.h"

#include "Form.h"

CMyCloudWidget::CMyCloudWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("CMyCloudWidget");
    setWindowTitle(tr("CMyCloudWidget"));
    resize(769, 482);

    QGridLayout* fields = form::rows({
        {tr("Server Address"), form::lineEdit("lineEditServerAddr")},
        {tr("Server Port"), form::lineEdit("lineEditServerPort")},
        {tr("UserName"), form::lineEdit("lineEditUserName")},
        {tr("Password"), form::passwordEdit("lineEditPassword")},
    });
    fields->setVerticalSpacing(15);
    QToolButton* ok = form::primaryButton(tr("OK"), "toolButtonOK");
    ok->setMinimumSize(80, 35);

    form::fill(this,
               form::column({
                   form::stretch,
                   form::row({form::stretch, form::grow(fields), form::stretch}),
                   form::stretch,
                   form::align(ok, Qt::AlignHCenter),
               }),
               QMargins(38, 18, 38, 18));
}
