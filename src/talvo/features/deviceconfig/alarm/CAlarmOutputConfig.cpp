#include "CAlarmOutputConfig.h"

#include "Form.h"

#include <QButtonGroup>
#include <QScopedValueRollback>

namespace {

bool isShownCount(int count)
{
    return count >= 1 && count <= CAlarmOutputConfig::kShownOutputs;
}

} // namespace

CAlarmOutputConfig::CAlarmOutputConfig(QWidget* parent)
    : ConfigPage("CAlarmOutputConfig", parent)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(15);
    const QString captions[] = {tr("Auto"), tr("Manual"), tr("Closed")};
    const QString captionNames[] = {"labelAuto", "labelManual", "labelClosed"};
    grid->addWidget(form::label(tr("AlarmMode"), "labelAlarmMode"), 0, 0);
    QLabel* all = form::label(tr("All"), "labelAll");
    grid->addWidget(all, 0, 1);
    for (int mode = Auto; mode < kModes; ++mode) {
        grid->addWidget(form::label(captions[mode], captionNames[mode]), mode + 1, 0);
        m_all[mode] = form::radioButton(QString("radioButton0_%1").arg(mode + 1), {});
        m_all[mode]->setAutoExclusive(false);
        grid->addWidget(m_all[mode], mode + 1, 1);
        connect(m_all[mode], &QRadioButton::toggled, this, [this, mode](bool checked) { onAllToggled(mode, checked); });
    }
    grid->addWidget(form::label(tr("Status"), "labelStatus"), kModes + 1, 0);

    for (int output = 0; output < kShownOutputs; ++output) {
        const int column = output + 2;
        QLabel* number =
            form::label(QString::number(output + 1), output == 0 ? "label" : QString("label_%1").arg(output + 1));
        grid->addWidget(number, 0, column);
        auto* group = m_modes[output] = new QButtonGroup(this);
        for (int mode = Auto; mode < kModes; ++mode) {
            QRadioButton* button = form::radioButton(QString("radioButton%1_%2").arg(output + 1).arg(mode + 1), {});
            group->addButton(button, mode);
            grid->addWidget(button, mode + 1, column);
        }
        connect(group, &QButtonGroup::idToggled, this, &CAlarmOutputConfig::updateAll);
        QCheckBox* status = m_status[output] = form::checkBox(QString("checkBox%1").arg(output + 1));
        status->setEnabled(false);
        grid->addWidget(status, kModes + 1, column);

        const QList<QAbstractButton*> buttons = group->buttons();
        Widgets companions(buttons.begin(), buttons.end());
        companions << number << status;
        // The record is shown only while it has this output; a mode that no button stands for goes back as it came.
        const auto isShown = [this, output] { return output < shownOutputs(); };
        Binding::End control{[group] { return QVariant(group->checkedId()); },
                             [group](const QVariant& value) {
                                 if (QAbstractButton* chosen = group->button(value.toInt())) {
                                     chosen->setChecked(true);
                                     return;
                                 }
                                 group->setExclusive(false);
                                 for (QAbstractButton* button : group->buttons())
                                     button->setChecked(false);
                                 group->setExclusive(true);
                             }};
        bindings()
            .add(group->button(Auto), std::move(control),
                 Bindings::numberField([this, output] { return &record().alarmOutBlock[output].mode; }))
            .offeredIf(isShown, companions);
    }
    grid->setColumnStretch(kShownOutputs + 2, 1);
    setForm(grid);
}

bool CAlarmOutputConfig::hasSettings() const
{
    return !isLoaded() || isShownCount(const_cast<CAlarmOutputConfig*>(this)->record().alarmOutCount);
}

int CAlarmOutputConfig::shownOutputs() const
{
    const int count = const_cast<CAlarmOutputConfig*>(this)->record().alarmOutCount;
    return isShownCount(count) ? count : 0;
}

void CAlarmOutputConfig::fill()
{
    const bool several = selection().alarmOutCount > 1 && shownOutputs() > 1;
    for (int mode = Auto; mode < kModes; ++mode)
        m_all[mode]->setVisible(several);
    findChild<QLabel*>("labelAll")->setVisible(several);
    for (int output = 0; output < shownOutputs(); ++output)
        m_status[output]->setChecked(record().alarmOutBlock[output].status != 0);
    updateAll();
}

// Every save also clears the state of the outputs shown.
bool CAlarmOutputConfig::store()
{
    if (shownOutputs() == 0)
        return false;
    for (int output = 0; output < shownOutputs(); ++output)
        record().alarmOutBlock[output].status = 0;
    return true;
}

void CAlarmOutputConfig::onAllToggled(int mode, bool checked)
{
    if (m_settingAll)
        return;
    // Unchecking it changes no output.
    if (!checked)
        return;
    for (int output = 0; output < shownOutputs(); ++output)
        m_modes[output]->button(mode)->setChecked(true);
    updateAll();
}

void CAlarmOutputConfig::updateAll()
{
    const QScopedValueRollback setting(m_settingAll, true);
    for (int mode = Auto; mode < kModes; ++mode) {
        int having = 0;
        for (int output = 0; output < shownOutputs(); ++output)
            having += m_modes[output]->checkedId() == mode ? 1 : 0;
        m_all[mode]->setChecked(shownOutputs() > 0 && having == shownOutputs());
    }
}
