#include "CResumeDefaultConfig.h"

#include "Form.h"

#include <QCheckBox>

CResumeDefaultConfig::CResumeDefaultConfig(QWidget* parent)
    : ConfigPage("CResumeDefaultConfig", parent)
    , m_all(form::checkBox("checkBoxAllDefault", tr("All Default")))
{
    const auto group = [this](const char* name, const QString& text, ConfigFlag RESUME_SELECTION::*flag) {
        QCheckBox* box = form::checkBox(name, text);
        m_groups.push_back({box, flag});
        connect(box, &QCheckBox::stateChanged, this, &CResumeDefaultConfig::onGroupChanged);
        return box;
    };
    // In the order of the form, two to a line.
    QCheckBox* general = group("checkBoxGeneralConfig", tr("General Config"), &RESUME_SELECTION::generalConfig);
    QCheckBox* encode = group("checkBoxEncodeConfig", tr("Encode Config"), &RESUME_SELECTION::encodeConfig);
    QCheckBox* recording = group("checkBoxRecordConfig", tr("Record Config"), &RESUME_SELECTION::recordConfig);
    QCheckBox* alarm = group("checkBoxAlarmConfig", tr("Alarm Config"), &RESUME_SELECTION::alarmConfig);
    QCheckBox* network = group("checkBoxNetCommonConfig", tr("Network Config"), &RESUME_SELECTION::netCommonConfig);
    QCheckBox* service = group("checkBoxNetService", tr("Network Service"), &RESUME_SELECTION::netService);
    QCheckBox* display = group("checkBoxDisplayConfig", tr("Display Config"), &RESUME_SELECTION::displayConfig);
    QCheckBox* users = group("checkBoxUserManager", tr("User Manager"), &RESUME_SELECTION::userManager);
    QCheckBox* common = group("checkBoxCommConfig", tr("Common Config"), &RESUME_SELECTION::commConfig);
    QCheckBox* camera = group("checkBoxCameraPara", tr("Camera Parameter"), &RESUME_SELECTION::cameraPara);
    connect(m_all, &QCheckBox::clicked, this, &CResumeDefaultConfig::onStateChangedAllDefault);

    QGridLayout* boxes = form::grid({
        {m_all},
        {general, encode},
        {recording, alarm},
        {network, service},
        {display, users},
        {common, camera},
    });
    boxes->setSpacing(30);
    setForm(form::column({form::label(tr("Please select the items you want to restore default!")), boxes}, 25));
}

void CResumeDefaultConfig::onStateChangedAllDefault(bool checked)
{
    for (const Group& group : m_groups)
        group.box->setChecked(checked); // hidden ones too
}

void CResumeDefaultConfig::onGroupChanged(int state)
{
    if (state != Qt::Checked)
        m_all->setChecked(false);
    else if (std::all_of(m_groups.begin(), m_groups.end(), [](const Group& group) { return group.box->isChecked(); }))
        m_all->setChecked(true);
}

void CResumeDefaultConfig::fill()
{
    const RESUME_DEFAULT_INFO& offered = record();
    const std::pair<const char*, ConfigFlag> optional[] = {{"checkBoxEncodeConfig", offered.canResumeEncode},
                                                           {"checkBoxCameraPara", offered.canResumeCameraPara},
                                                           {"checkBoxCommConfig", offered.canResumeComm}};
    for (const auto& [name, flag] : optional)
        findChild<QCheckBox*>(name)->setVisible((flag & 1) != 0);
    onStateChangedAllDefault(false);
    m_settledTicks = ticks();
}

QList<bool> CResumeDefaultConfig::ticks() const
{
    QList<bool> ticked;
    for (const Group& group : m_groups)
        ticked.append(group.box->isChecked());
    return ticked;
}

bool CResumeDefaultConfig::hasOwnEdits() const
{
    return ticks() != m_settledTicks;
}

bool CResumeDefaultConfig::store()
{
    // The choice as the boxes show it, hidden ones included: the record's own bytes are no choice of the operator's.
    for (const Group& group : m_groups)
        record().resumeSelection.*group.flag = group.box->isChecked() ? 1 : 0;
    m_settledTicks = ticks();
    return true;
}
