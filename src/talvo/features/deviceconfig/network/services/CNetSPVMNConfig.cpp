#include "CNetSPVMNConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

CNetSPVMNConfig::CNetSPVMNConfig(QWidget* parent)
    : ConfigPage("CNetSPVMNConfig", parent)
{
    const auto edit = [](const char* name) { return form::lineEdit(name); };
    setForm(form::column({
        form::checkBox("checkBoxEnable", tr("Enable")),
        form::grid({
            {form::label(tr("SerSerialNo"), "labelSerSerialNo"), edit("lineEditSerSerialNo"),
             form::label(tr("SerDNS"), "labelSerDNS"), edit("lineEditSerDNS")},
            {form::label(tr("SerIP"), "labelSerIP"), edit("lineEditSerIP"), form::label(tr("SerPort"), "labelSerPort"),
             edit("lineEditSerPort")},
            {form::label(tr("DevNo"), "labelDevNo"), edit("lineEditDevNo"),
             form::label(tr("RegPasswd"), "labelRegPasswd"), form::passwordEdit("lineEditRegPasswd")},
            {form::label(tr("LocalSer"), "labelLocalSer"), edit("lineEditLocalSer"),
             form::label(tr("RegEffect"), "labelRegEffect"), edit("lineEdit_9")},
            {form::label(tr("HeartBeat"), "labelHeartBeat"), edit("lineEditHeartBeat")},
        }),
        form::separator(),
        form::grid({
            {form::label(tr("Channel"), "labelChannel"), form::comboBox("comboBoxChannel")},
            {form::label(tr("ChanSerialNo"), "labelChanSerialNo"), edit("lineEditChanSerialNo"),
             form::label(tr("AlarmLevel"), "labelChannelAlarmLevel"), edit("lineEditChannelAlarmLevel")},
            {form::label(tr("Alarm"), "labelAlarm"), form::comboBox("comboBoxAlarm")},
            {form::label(tr("AlarmSerialNo"), "labelAlarmSerialNo"), edit("lineEditAlarmSerialNo"),
             form::label(tr("AlarmLevel"), "labelAlarmLevel"), edit("lineEditAlarmLevel")},
        }),
    }));
}
