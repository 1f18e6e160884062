#include "CAlarmGlobalConfigWidget.h"

#include "AlarmRules.h"
#include "CGlobalData.h"
#include "CMainIni.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "ReplaceFile.h"
#include "SettingsFile.h"
#include "records/client/LogRecord.h"

#include <QFileDialog>

struct CAlarmGlobalConfigWidget::Kind {
    AlarmKind code;
    const char* text;
    const char* switchName;
    const char* soundSwitchName;
    const char* soundFileName;
    void (*enable)(bool);
    void (*enableSound)(bool);

    const AlarmRule& rule() const { return *findAlarmRule(code); }
};

CAlarmGlobalConfigWidget::CAlarmGlobalConfigWidget(QWidget* parent)
    : QWidget(parent)
{
    static constexpr Kind kKinds[] = {
        {ALARM_MOTION, QT_TR_NOOP("Motion Detect"), "checkBoxEnableMotionDetect", "checkBoxEnableMDSound",
         "lineEditSoundFileMD", CMainIni::EnableMotionDetect, CMainIni::EnableSoundMD},
        {ALARM_BLIND, QT_TR_NOOP("Camera Masking"), "checkBoxBlindDetect", "checkBoxBDSound", "lineEditSoundFileBD",
         CMainIni::EnableBlindDetect, CMainIni::EnableSoundBD},
        {ALARM_VIDEO_LOSS, QT_TR_NOOP("Video Loss"), "checkBoxEnableVideoLoss", "checkBoxEnableVLSound",
         "lineEditSoundFileVL", CMainIni::EnableVideoLoss, CMainIni::EnableSoundVL},
        {ALARM_IO, QT_TR_NOOP("IO Alarm"), "checkBoxEnableIOAlarm", "checkBoxEnableIOASound", "lineEditSoundFileIOA",
         CMainIni::EnableIOAlarm, CMainIni::EnableSoundIOAlarm},
    };
    constexpr int kSpacing = 15;

    QGridLayout* kinds = form::grid({});
    kinds->setVerticalSpacing(kSpacing);
    for (const Kind& kind : kKinds)
        addKindRow(kinds, kind);

    m_alarmRecord = form::checkBox("checkBoxAlarmRecord", tr("Alarm occurs, start the video record"));
    m_preRecord =
        form::numberEdit("lineEditPreRecord", CMainIni::kPreRecordSeconds.least, CMainIni::kPreRecordSeconds.most);
    m_preRecord->setEnabled(false);
    QWidget* recording = form::box(
        form::column({m_alarmRecord, form::row({tr("PreRecord:"), m_preRecord, tr("seconds"), form::stretch})}));
    recording->hide();

    QToolButton* apply = form::primaryButton(tr("Apply"), "CommonToolButton");
    form::fill(
        this,
        form::column({kinds, recording, form::stretch, form::row({form::stretch, apply, form::stretch})}, kSpacing),
        20);

    connect(m_alarmRecord, &QCheckBox::toggled, m_preRecord, &QWidget::setEnabled);
    connect(apply, &QToolButton::clicked, this, &CAlarmGlobalConfigWidget::onApply);
}

void CAlarmGlobalConfigWidget::addKindRow(QGridLayout* grid, const Kind& kind)
{
    const KindRow row{&kind, form::checkBox(kind.switchName, tr(kind.text)),
                      form::checkBox(kind.soundSwitchName, tr("Sound")), form::lineEdit(kind.soundFileName)};
    row.soundFile->setEnabled(false);
    QToolButton* browse = form::button(tr("Browse"), "SoundToolButton");
    QToolButton* play = form::button(tr("Play"), "SoundToolButton");
    QWidget* sound = form::box(form::row({row.sound, row.soundFile, browse, play}));
    sound->hide();
    form::addRow(grid, {row.enabled, sound});
    m_rows.push_back(row);

    connect(browse, &QToolButton::clicked, this, [this, row] { onBrowseSound(row.soundFile); });
    connect(play, &QToolButton::clicked, this, [this, row] { m_sounds.play(row.soundFile->text()); });
}

void CAlarmGlobalConfigWidget::showEvent(QShowEvent* event)
{
    if (event->spontaneous())
        return;
    for (const KindRow& row : m_rows) {
        const AlarmRule& rule = row.kind->rule();
        row.enabled->setChecked(rule.isEnabled());
        row.sound->setChecked(rule.hasSound());
        row.soundFile->setText(CGlobalData::Instance()->GetSoundPath() + rule.soundFile);
    }
    m_alarmRecord->setChecked(CMainIni::isEnableAlarmRecord());
    m_preRecord->setText(QString::number(CMainIni::GetPreRecordTime()));
}

void CAlarmGlobalConfigWidget::onBrowseSound(QLineEdit* soundFile)
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select Sound File"), {}, tr("Sound File") + "(*.MP3)");
    if (!path.isEmpty())
        soundFile->setText(path);
}

void CAlarmGlobalConfigWidget::onApply()
{
    for (const KindRow& row : m_rows) {
        row.kind->enable(row.enabled->isChecked());
        row.kind->enableSound(row.sound->isChecked());
    }
    CMainIni::EnableAlarmRecord(m_alarmRecord->isChecked());
    CMainIni::SetPreRecordTime(m_preRecord->text().toInt());
    // They hold for this run either way: a full disk must not keep the operator from switching an alarm on.
    const bool saved = canReplaceFile(SettingsFile::global().path());
    FancyMessageBox::showMessage(saved ? tr("Success!") : tr("The settings could not be saved."));
}
