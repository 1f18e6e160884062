#include "CNetRTSPConfig.h"

#include "Form.h"
#include "PortConflict.h"

CNetRTSPConfig::CNetRTSPConfig(QWidget* parent)
    : ConfigPage("CNetRTSPConfig", parent)
{
    auto& form = fields();
    auto& port = form.number(tr("Port"), record().RTSP.RTSPPort, "lineEditPort").port();
    port.control()->setContextMenuPolicy(Qt::NoContextMenu);
    m_port = port;
    auto& enable = form.check(tr("Enable"), record().RTSP.RTSPEnable, "checkBoxEnable").enables({port});
    setForm(form::rows({{enable}, {port.label(), port}}));
}

// The other ports are compared as this page's own record holds them.
bool CNetRTSPConfig::store()
{
    return portsAreFree(record(), "CNetRTSPConfig", {nullptr, nullptr, m_port, nullptr});
}
