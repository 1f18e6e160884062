#include "CRecordConfig.h"

#include "RecordPlanGrid.h"

namespace {

constexpr int kLongestRecording = 120; // minutes
constexpr int kLongestPreRecord = 30;  // seconds

} // namespace

CRecordConfig::CRecordConfig(QWidget* parent)
    : ConfigPage("CRecordConfig", parent)
    , m_plan(new RecordPlanGrid)
{
    CHANNEL_RECORD_CONFIG& channel = record().RecordConfig;
    auto& form = fields();
    auto& redundancy = form.check(tr("Redundancy"), channel.redundancy, "checkBoxEnableReduce");
    auto& sd =
        form.check(tr("SD"), record().Block124.sdRecord, "checkBoxEnableSD").offeredIf(isSet(record().SupportSD));
    auto& usb =
        form.check(tr("USB"), record().Block124.usbRecord, "checkBoxEnableUSB").offeredIf(isSet(record().SupportUSB));

    // Checked as typed: an empty or zero length is refused, not raised.
    auto& length =
        form.number(tr("RecordLen"), channel.recordMinutes, "lineEditRecordLen").labelNamed("labelRecordLen");
    QLineEdit* lengthEdit = length;
    form::acceptNumbers(lengthEdit, 0, kLongestRecording);
    length.require([lengthEdit] { return !lengthEdit->text().isEmpty(); }, tr("record length can't empty"))
        .require([lengthEdit] { return lengthEdit->text().toInt() != 0; }, tr("record length can't equal zero"));
    auto& preRecord = form.number(tr("PreRecord"), channel.preRecordSeconds, "lineEditPreRecord")
                          .labelNamed("labelPreRecord")
                          .range(0, kLongestPreRecord);
    for (QLineEdit* edit : {lengthEdit, preRecord.control()})
        edit->setContextMenuPolicy(Qt::NoContextMenu);

    m_plan->bind(bindings(), channel.recordMode, channel.sheet, channel.kindMasks);
    setForm(form::column({
        form::row({redundancy, sd, usb, form::stretch}, form::kSpacing * 3),
        form::grid({
            {length.label(), length, form::label(tr("Minute"), "labelMinter")},
            {preRecord.label(), preRecord, form::label(tr("Second"), "labelSecond")},
        }),
        m_plan,
    }));
}

void CRecordConfig::prepare()
{
    m_plan->setAlarmOffered((record().SupportLocalAlarm & 1) != 0);
}
