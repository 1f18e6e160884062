/*
 * Puts the video loss switch, the period button and the linkage and notice rows on one form. The
 * switch is bound to the record's videoLossBlock and governs the widgets of the linkage.
 */
#include "CVDVideoLoss.h"

#include "Form.h"

CVDVideoLoss::CVDVideoLoss(QWidget* parent)
    : DetectionPage(
        "CVDVideoLoss", [](Record& info) -> AlarmLinkage& { return info.videoLossBlock.linkage; }, "Second", parent)
{
    QCheckBox* enable = form::checkBox("checkBoxEnable", tr("Enable"));
    setDetectionForm(form::grid({
                         {form::span(enable, 2)},
                         {form::label(tr("Period"), "label"), m_linkage->periodButton()},
                     }),
                     "horizontalLayout", {m_linkage->writeLog, m_linkage->showMessage, m_linkage->sendEmail},
                     "horizontalLayout_2");

    bind(enable, record().videoLossBlock.enable).enables(m_linkage->widgets());
}
