/*
 * Lays out the motion detection form, binds its controls to the channel's record and lets the
 * operator draw the region over a captured picture. The region button asks the link for a capture,
 * and the picture's path arrives later in a callback. A flag joins the two halves: the click sets
 * it, and prepare() or the opening of the dialog clears it, so a picture nobody waits for any more
 * is dropped.
 */
#include "CVDMotionDetect.h"

#include "CAreaSelect.h"
#include "Form.h"
#include "RegionGrid.h"

CVDMotionDetect::CVDMotionDetect(QWidget* parent)
    : DetectionPage(
        "CVDMotionDetect", [](Record& info) -> AlarmLinkage& { return info.motionBlock.linkage; }, "Seconds", parent)
    , m_regionDialog(new CAreaSelect(new RegionGrid("MotionDetectArea"), this))
    , m_regionButton(form::button(tr("Setting")))
{
    QCheckBox* enable = form::checkBox("checkBoxEnable", tr("Enable"));
    QComboBox* sensitivity = alarmForm::sensitivityBox();
    QLineEdit* interval = alarmForm::intervalEdit();
    QLabel* region = form::label(tr("Region"), "label_3");
    QLabel* seconds = form::label(tr("Seconds"), "label_5");
    setDetectionForm(form::grid({
                         {form::span(enable, 2)},
                         {form::label(tr("Sensitivity"), "label"), sensitivity,
                          form::row({region, form::space(8), m_regionButton, form::stretch})},
                         {form::label(tr("Period"), "label_2"), m_linkage->periodButton()},
                         {form::label(tr("Interval"), "label_4"), form::row({interval, seconds, form::stretch})},
                     }),
                     "horizontalLayout_2", {m_linkage->showMessage, m_linkage->sendEmail, m_linkage->writeLog},
                     "horizontalLayout_3");

    Record& info = record();
    Widgets followers = m_linkage->widgets();
    followers << sensitivity << interval << region << seconds << m_regionButton;
    bind(enable, info.motionBlock.enable).enables(followers);
    bind(sensitivity, info.motionBlock.sensitivity).countingFrom(1);
    bind(interval, info.motionBlock.linkage.interval);
    m_regionDialog->grid()->bind(bindings(), info.motionBlock.region);
    // The button is also among the switch's followers, so it answers to both the switch and this
    // condition.
    enableWhen({m_regionButton}, [this] { return hasRegion(); });

    m_regionButton->setAccessibleName(tr("Region"));
    connect(m_regionButton, &QToolButton::clicked, this, &CVDMotionDetect::onBtnRegionSetting);
}

// The region is drawn over a fresh picture of the channel; a failed picture opens nothing.
void CVDMotionDetect::onBtnRegionSetting()
{
    if (!link())
        return;
    m_awaitingPicture = true;
    link()->capture(this, [this](const QString& path) { onUpdateCapturePic(path); });
}

bool CVDMotionDetect::hasRegion()
{
    const Record& info = record();
    // Rows and columns must each lie between 1 and kMaxCells; a grid of 0 rows counts as no region
    // even when the valid bit is set.
    const auto fits = [](int cells) { return cells >= 1 && cells <= RegionGrid::kMaxCells; };
    return (info.regionValid & 1) && fits(info.gridRows) && fits(info.gridCols);
}

// The grid is this channel's before it shows the region, or none; what it cannot show goes back as it came.
void CVDMotionDetect::prepare()
{
    if (m_regionDialog->isVisible())
        m_regionDialog->done(QDialog::Rejected);
    // A capture asked for earlier may still be on its way; with the flag down its picture is
    // ignored.
    m_awaitingPicture = false;
    const bool valid = hasRegion();
    m_regionDialog->grid()->setGrid(valid ? record().gridRows : 0, valid ? record().gridCols : 0);
}

void CVDMotionDetect::onUpdateCapturePic(const QString& path)
{
    // The page may have changed between click and picture, so each condition is tested again.
    // After two quick clicks the first picture opens the dialog and the second finds the flag
    // down.
    if (path.isEmpty() || !m_awaitingPicture || !isVisible() || m_regionDialog->isVisible() || !hasRegion())
        return;
    m_awaitingPicture = false;
    m_regionDialog->openOver(path);
}
