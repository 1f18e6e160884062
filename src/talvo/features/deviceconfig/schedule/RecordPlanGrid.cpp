#include "RecordPlanGrid.h"

#include "Form.h"

#include <QButtonGroup>

RecordPlanGrid::RecordPlanGrid(QWidget* parent)
    : QWidget(parent)
    , m_modes(new QButtonGroup(this))
    , m_week(new WeekScheduleGrid("RecordPlan", {{tr("General"), KIND_GENERAL, "checkBoxGeneral"},
                                                 {tr("Detect"), KIND_DETECT, "checkBoxDetect"},
                                                 {tr("Alarm"), KIND_ALARM, "checkBoxAlarm"}}))
{
    setObjectName("RecordPlanGrid");
    QRadioButton* automatic = form::radioButton("radioButtonAuto", tr("Auto"));
    QRadioButton* manual = form::radioButton("radioButtonManual", tr("Manual"));
    QRadioButton* closed = form::radioButton("radioButtonClosed", tr("Close"));
    m_modes->addButton(automatic, SCHEDULE_AUTO);
    m_modes->addButton(manual, SCHEDULE_MANUAL);
    m_modes->addButton(closed, SCHEDULE_CLOSED);
    m_modeRow = form::box(form::row({form::label(tr("Mode"), "labelMode"), automatic, manual, closed, form::stretch},
                                    form::kSpacing * 2));

    // A section must end after it begins; a week of equal days opens on "All days".
    m_week->setEmptySectionAllowed(false);
    m_week->setDayEnd(WeekScheduleGrid::DayEnd::Shown);
    m_week->setAllDaysWhenAlike(true);
    m_week->setCheckedWhen([this] { return isAuto(); });
    form::fill(this, form::column({m_modeRow, m_week}, form::kSpacing * 2), 0);
}

bool RecordPlanGrid::isAuto() const
{
    return m_modes->checkedId() == SCHEDULE_AUTO;
}

QRadioButton* RecordPlanGrid::modeButton(int mode) const
{
    return qobject_cast<QRadioButton*>(m_modes->button(mode));
}

void RecordPlanGrid::bind(Bindings& bindings, std::int32_t& mode, tagHalden_WorkSheet& sheet,
                          WeekScheduleGrid::KindMasks& masks)
{
    const Binding::End control{[this] {
                                   const int checked = m_modes->checkedId();
                                   return checked >= 0 ? QVariant(checked) : QVariant();
                               },
                               [this](const QVariant& shown) {
                                   if (QAbstractButton* button =
                                           m_modes->button(shown.isValid() ? shown.toInt() : -1)) {
                                       button->setChecked(true);
                                       return;
                                   }
                                   m_modes->setExclusive(false);
                                   for (QAbstractButton* button : m_modes->buttons())
                                       button->setChecked(false);
                                   m_modes->setExclusive(true);
                               }};
    bindings.add(m_modeRow, control, Bindings::numberField([&mode] { return &mode; }));
    connect(m_modes, &QButtonGroup::idToggled, &bindings, &Bindings::updateEnabled);
    bindings.enableWhen({m_week}, [this] { return isAuto(); });
    m_week->bind(bindings, sheet, masks, tr("begin time bigger than or equal to the end time"));
}
