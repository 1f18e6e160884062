#include "CNetPMSConfig.h"

#include "ConfigLink.h"
#include "ServiceFields.h"

#include <QToolButton>

CNetPMSConfig::CNetPMSConfig(QWidget* parent)
    : ConfigPage("CNetPMSConfig", parent)
    , m_subscribers(form::label(tr("MaxSub"), "labelMaxSub"))
{
    auto& form = fields();
    auto& enable = form.check(tr("Enable"), record().pms.enable, "checkBoxEnable");
    auto& server =
        form.text(tr("Server Address"), record().pms.serverName, "lineEditServerName").labelNamed("labelServerName");
    auto& port =
        form.number(tr("Server Port"), record().pms.port, "lineEditHostPort").port().labelNamed("labelHostPort");
    server.control()->setMaximumWidth(150);
    port.control()->setMaximumWidth(150);
    auto* boxId = form::label(tr("BoxID"), "labelBoxID");
    auto* clear = form::button(tr("Clear"), "NormalControlButton");
    clear->setObjectName("toolButtonClear");
    clear->setMinimumSize(80, 30);
    connect(clear, &QToolButton::clicked, this, &CNetPMSConfig::onbtnClear);
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{server.label(), server, port.label(), port, boxId, m_subscribers, clear})
        hidden->hide();

    setForm(form::rows({
        {enable},
        {server.label(), server},
        {port.label(), port},
        {boxId},
        {m_subscribers, clear},
    }));
}

void CNetPMSConfig::onbtnClear()
{
    const std::int32_t none = 0;
    link()->send<DCC_NET_PMS_CLEAR_PHONE>(none, this, [this](int result) {
        if (result <= 0)
            return;
        record().phoneInfoNum = 0;
        m_subscribers->setText(QString("%1 %2").arg(tr("MaxSub")).arg(record().phoneInfoNum));
    });
}
