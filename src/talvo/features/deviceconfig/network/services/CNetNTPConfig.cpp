#include "CNetNTPConfig.h"

#include "CMyIpAddrEdit.h"
#include "ServiceFields.h"

CNetNTPConfig::CNetNTPConfig(QWidget* parent)
    : ConfigPage("CNetNTPConfig", parent)
{
    auto& form = fields();
    auto* address = form::make<CMyIpAddrEdit>("lineEditHostIP");
    address->setMinimumHeight(20);
    services::bindAddressText(bindings(), address, record().serverAddress, tr("Address error"));
    auto& port = form.number(tr("Port"), &Record::port, "lineEditHostPort").port().labelNamed("labelHostPort");
    // The device keeps the position in this list, not an offset.
    const QStringList zones{tr("GMT+00:00"), tr("GMT+01:00"), tr("GMT+02:00"), tr("GMT+03:00"), tr("GMT+03:30"),
                            tr("GMT+04:00"), tr("GMT+04:30"), tr("GMT+05:00"), tr("GMT+05:30"), tr("GMT+05:45"),
                            tr("GMT+06:00"), tr("GMT+06:30"), tr("GMT+07:00"), tr("GMT+08:00"), tr("GMT+09:00"),
                            tr("GMT+09:30"), tr("GMT+10:00"), tr("GMT+11:00"), tr("GMT+12:00"), tr("GMT+13:00"),
                            tr("GMT-01:00"), tr("GMT-02:00"), tr("GMT-03:00"), tr("GMT-03:30"), tr("GMT-04:00"),
                            tr("GMT-05:00"), tr("GMT-06:00"), tr("GMT-07:00"), tr("GMT-08:00"), tr("GMT-09:00"),
                            tr("GMT-10:00"), tr("GMT-11:00"), tr("GMT-12:00")};
    auto& zone = form.choice(tr("Time Zone"), &Record::timeZone, "comboBoxTimeZone", zones).labelNamed("labelTimeZone");
    auto& interval = form.number(tr("Update Interval"), &Record::updateInterval, "lineEditUpdateInterval")
                         .range(1, 99999)
                         .labelNamed("labelUpdateInterval");
    services::withoutContextMenu({port, interval});
    auto& enable =
        form.check(tr("Enable"), &Record::enable, "checkBoxEnableNtp").enables({address, port, zone, interval});

    setForm(form::rows({
        {enable},
        {form::label(tr("Address"), "labelHostIP"), address},
        {port.label(), port},
        {zone.label(), zone},
        {interval.label(), form::row({interval, form::label(tr("Min"), "labelMinter")})},
    }));
}
