#include "CVDBlindDetect.h"

#include "AlarmLinkageRows.h"
#include "Form.h"

CVDBlindDetect::CVDBlindDetect(QWidget* parent)
    : ConfigPage("CVDBlindDetect", parent)
    , m_linkage(new AlarmLinkageRows(
          bindings(), [this] { return &record().shelterBlock.linkage; },
          [this] { return AlarmLinkageRows::offerOf(record().header, selection().isCamera()); }, "Second", this))
{
    QCheckBox* enable = form::checkBox("checkBoxEnable", tr("Enable"));
    QComboBox* sensitivity = alarm::sensitivityBox();
    QLabel* sensitivityLabel = form::label(tr("Sensitivity"), "label");
    QGridLayout* grid = form::grid({
        {form::span(enable, 2)},
        {sensitivityLabel, sensitivity},
        {form::label(tr("Period"), "label_2"), m_linkage->periodButton()},
    });
    m_linkage->addRows(grid);
    form::addRow(
        grid, {form::span(AlarmLinkageRows::pairs("horizontalLayout",
                                                  {m_linkage->showMessage, m_linkage->sendEmail, m_linkage->writeLog}),
                          3)});
    form::addRow(grid, {form::span(AlarmLinkageRows::pairs("horizontalLayout_2",
                                                           {m_linkage->buzzer, m_linkage->ftp, m_linkage->phoneReport}),
                                   3)});
    grid->setVerticalSpacing(15);
    setForm(grid);

    Record& info = record();
    bind(enable, info.shelterBlock.enable).enables(m_linkage->widgets() << sensitivity << sensitivityLabel);
    bind(sensitivity, info.shelterBlock.sensitivity).countingFrom(1);
}

void CVDBlindDetect::fill()
{
    m_linkage->showOffer();
}

bool CVDBlindDetect::store()
{
    m_linkage->markSaved();
    return true;
}
