#include "CModifyIPWidget.h"

#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "CMyIpAddrEdit.h"
#include "FancyMessageBox.h"
#include "Form.h"

CModifyIPWidget::CModifyIPWidget(QWidget* parent)
    : QFrame(parent)
{
    setObjectName("ItemDelegateWidget");
    setAutoFillBackground(true);

    QToolButton* ok = form::primaryButton(tr("OK"), "toolButtonOK");
    form::fill(this,
               form::rows({
                   {tr("IP"), m_ui.address = form::make<CMyIpAddrEdit>("lineEditIP")},
                   {tr("Port"), m_ui.port = form::numberEdit("lineEditPort", 1, 65535)},
                   {tr("Submask"), m_ui.mask = form::make<CMyIpAddrEdit>("lineEditSubMask")},
                   {tr("Gateway"), m_ui.gateway = form::make<CMyIpAddrEdit>("lineEditGateway")},
                   {tr("UserName"), m_ui.userName = form::lineEdit("lineEditUserName", 31)},
                   {tr("Password"), m_ui.password = form::passwordEdit("lineEditPassword", 31)},
                   {form::buttonRow({ok})},
               }),
               12);
    m_ui.userName->setText(CMainIni::DeviceDefaultUser());
    setFocusProxy(m_ui.address->findChild<QLineEdit*>());
    connect(ok, &QToolButton::clicked, this, &CModifyIPWidget::onSave);
}

void CModifyIPWidget::setIP(const QString& address)
{
    m_ui.address->setText(address);
}

void CModifyIPWidget::setPort(int port)
{
    m_ui.port->setText(QString::number(port));
}

void CModifyIPWidget::setSubmask(const QString& mask)
{
    m_ui.mask->setText(mask);
}

void CModifyIPWidget::setGateway(const QString& gateway)
{
    m_ui.gateway->setText(gateway);
}

void CModifyIPWidget::onSave()
{
    const QString address = m_ui.address->text();
    const int port = m_ui.port->text().toInt();
    const QString mask = m_ui.mask->text();
    const QString gateway = m_ui.gateway->text();
    const int result = CGlobalLogic::Instance()->modifyIPWithoutLogin(
        qUtf8Printable(m_key), qUtf8Printable(address), port, qUtf8Printable(mask), qUtf8Printable(gateway),
        qUtf8Printable(m_ui.userName->text()), qUtf8Printable(m_ui.password->text()));

    FancyMessageBox::showMessage(result > 0 ? tr("Success!") : CGlobalLogic::parseError(result));
    if (result > 0)
        emit ipSaved(address, port, mask, gateway);
}
