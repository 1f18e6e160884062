#include "CVDVideoLoss.h"

#include "AlarmLinkageRows.h"
#include "Form.h"

CVDVideoLoss::CVDVideoLoss(QWidget* parent)
    : ConfigPage("CVDVideoLoss", parent)
    , m_linkage(new AlarmLinkageRows(
          bindings(), [this] { return &record().videoLossBlock.linkage; },
          [this] { return AlarmLinkageRows::offerOf(record().header, selection().isCamera()); }, "Second", this))
{
    QCheckBox* enable = form::checkBox("checkBoxEnable", tr("Enable"));
    QGridLayout* grid = form::grid({
        {form::span(enable, 2)},
        {form::label(tr("Period"), "label"), m_linkage->periodButton()},
    });
    m_linkage->addRows(grid);
    form::addRow(
        grid, {form::span(AlarmLinkageRows::pairs("horizontalLayout",
                                                  {m_linkage->writeLog, m_linkage->showMessage, m_linkage->sendEmail}),
                          3)});
    form::addRow(grid, {form::span(AlarmLinkageRows::pairs("horizontalLayout_2",
                                                           {m_linkage->buzzer, m_linkage->ftp, m_linkage->phoneReport}),
                                   3)});
    grid->setVerticalSpacing(15);
    setForm(grid);

    bind(enable, record().videoLossBlock.enable).enables(m_linkage->widgets());
}

void CVDVideoLoss::fill()
{
    m_linkage->showOffer();
}

bool CVDVideoLoss::store()
{
    m_linkage->markSaved();
    return true;
}
