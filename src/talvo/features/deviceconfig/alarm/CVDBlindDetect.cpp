#include "CVDBlindDetect.h"

#include "Form.h"

CVDBlindDetect::CVDBlindDetect(QWidget* parent)
    : DetectionPage(
        "CVDBlindDetect", [](Record& info) -> AlarmLinkage& { return info.shelterBlock.linkage; }, "Second", parent)
{
    QCheckBox* enable = form::checkBox("checkBoxEnable", tr("Enable"));
    QComboBox* sensitivity = alarmForm::sensitivityBox();
    QLabel* sensitivityLabel = form::label(tr("Sensitivity"), "label");
    setDetectionForm(form::grid({
                         {form::span(enable, 2)},
                         {sensitivityLabel, sensitivity},
                         {form::label(tr("Period"), "label_2"), m_linkage->periodButton()},
                     }),
                     "horizontalLayout", {m_linkage->showMessage, m_linkage->sendEmail, m_linkage->writeLog},
                     "horizontalLayout_2");

    Record& info = record();
    bind(enable, info.shelterBlock.enable).enables(m_linkage->widgets() << sensitivity << sensitivityLabel);
    bind(sensitivity, info.shelterBlock.sensitivity).countingFrom(1);
}
