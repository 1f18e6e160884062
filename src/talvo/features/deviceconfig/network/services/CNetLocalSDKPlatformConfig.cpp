#include "CNetLocalSDKPlatformConfig.h"

#include "AddressBindings.h"
#include "CMyIpAddrEdit.h"
#include "ServiceFields.h"

#include <QGroupBox>
#include <QRadioButton>

CNetLocalSDKPlatformConfig::CNetLocalSDKPlatformConfig(QWidget* parent)
    : ConfigPage("CNetLocalSDKPlatformConfig", parent)
{
    auto& form = fields();
    // The device keeps the position in this list.
    auto& isp = form.choice(tr("NetISP"), &Record::ispType, "comboBoxNetISP",
                            {tr("ISP_AUTO"), tr("ISP_TELCOM"), tr("ISP_UNIONCOM"), tr("ISP_CNC"), tr("ISP_MOBILE"),
                             tr("ISP_USER")})
                    .labelNamed("labelNetISP");
    auto& port = form.number(tr("Port"), &Record::port, "lineEditHostPort").labelNamed("labelHostPort");
    auto& id = form.text(tr("ID"), &Record::platformId, "lineEditID").labelNamed("labelID");
    auto& user = form.text(tr("UserName"), &Record::userName, "lineEditUserName").labelNamed("labelUserName");
    auto& password = form.password(tr("Password"), &Record::password, "lineEditPassWord").labelNamed("labelPassWord");
    auto* address = form::make<CMyIpAddrEdit>("lineEditIPAddress");
    editors::bindIPv4(bindings(), address, record().serverIp, tr("IP address error"),
                      editors::EmptyAddress::StoredAsZero);
    auto& service =
        form.text(tr("NetService"), &Record::serviceName, "lineEditNetService").labelNamed("labelNetService");
    for (QLineEdit* text : {service.control(), id.control(), user.control(), password.control()})
        text->setMaxLength(16);
    services::atMostWide(150, {isp, port, id, user, password, address, service});

    // Controls that the record has no field for.
    auto* deviceName = form::lineEdit("lineEditDeviceName");
    auto* domainId = form::lineEdit("lineEditDomionID");
    auto* mediaUdp = form::radioButton("radioButtonMediaUDP", tr("UDP"));
    auto* mediaTcp = form::radioButton("radioButtonMediaTCP", tr("TCP"));
    auto* playbackUdp = form::radioButton("radioButtonPlaybackUDP", tr("UDP"));
    auto* playbackTcp = form::radioButton("radioButtonPlaybackTCP", tr("TCP"));
    auto* media = form::group(tr("Media Mode"), form::row({mediaUdp, mediaTcp}), "groupBoxMediaMode");
    auto* playback = form::group(tr("Playback Mode"), form::row({playbackUdp, playbackTcp}), "groupBoxPlaybackMode");

    auto& enable = form.check(tr("Enable"), &Record::enable, "checkBoxEnable")
                       .enables({isp, port, id, user, password, address, service, deviceName, domainId, mediaUdp,
                                 mediaTcp, playbackUdp, playbackTcp});

    // They stay out of sight, on a box of their own.
    auto* unused = form::box(form::column({
        form::row({form::label(tr("DeviceName"), "labelDeviceName"), deviceName}),
        form::row({form::label(tr("DomionID"), "labelDomionID"), domainId}),
        media,
        playback,
    }));
    unused->hide();

    setForm(services::spareWidthRight(form::rows({
        {enable},
        {isp.label(), isp},
        {port.label(), port},
        {id.label(), id},
        {user.label(), user},
        {password.label(), password},
        {form::label(tr("IP"), "labelIPAddress"), address},
        {service.label(), service},
        {unused},
    })));
}
