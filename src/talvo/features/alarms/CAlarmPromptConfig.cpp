/*
 * Builds a form with one sound file row for each kind of alarm, plus a stream choice and a loop
 * mark. The constructor makes the rows from a table and then fills them from the user's settings.
 * Browse, Listen and Default work on the fields alone, and only Apply writes to the settings. The
 * list of rows ties each settings key to its field, so loading, applying and resetting all walk
 * the same list.
 */
#include "CAlarmPromptConfig.h"

#include "CGlobalLogic.h"
#include "Form.h"

#include <QFileDialog>

namespace {
// The stored number is the combo's index, and the fallback serves as an index too, so the order of
// the combo's texts must not change.
constexpr Setting<int> kLinkVideoType{"AlarmSoundPath/AlarmLinkVideoType", StreamType::Main};
constexpr Setting<int> kLoop{"AlarmSoundPath/isLoop", 0};
} // namespace

struct CAlarmPromptConfig::Kind {
    const char* key;
    const char* label;
    const char* fileText;
};

CAlarmPromptConfig::CAlarmPromptConfig(QWidget* parent)
    : QWidget(parent)
    , m_linkVideo(form::comboBox("comboBoxLinkVideo", {tr("Main Stream"), tr("Sub Stream")}))
    , m_loop(form::checkBox("checkBoxLoop", tr("Loop Play")))
{
    // QT_TR_NOOP only marks the texts for translation; addSoundRow() looks them up with tr().
    static constexpr Kind kKinds[] = {
        {"AlarmSoundPath/CameraMaskingPath", QT_TR_NOOP("Camera Masking:"), QT_TR_NOOP("Camera Masking File")},
        {"AlarmSoundPath/MotionDetectPath", QT_TR_NOOP("Motion Detect:"), QT_TR_NOOP("Motion Detect File")},
        {"AlarmSoundPath/VideoLossPath", QT_TR_NOOP("Video Loss:"), QT_TR_NOOP("Video Loss File")},
        {"AlarmSoundPath/DiskFullPath", QT_TR_NOOP("Disk Full:"), QT_TR_NOOP("Disk Full File")},
        {"AlarmSoundPath/DiskErrorPath", QT_TR_NOOP("Disk Error:"), QT_TR_NOOP("Disk Error File")},
        {"AlarmSoundPath/ExternalPath", QT_TR_NOOP("External:"), QT_TR_NOOP("External File")},
    };

    QGridLayout* grid = form::rows({
        {tr("Link video type:"), form::align(m_linkVideo, Qt::AlignLeft)},
        {{}, form::row({form::checkBox("checkBoxOpenVideo", tr("Open Video")), m_loop, form::stretch})},
    });
    for (const Kind& kind : kKinds)
        addSoundRow(grid, kind);

    QToolButton* apply = form::primaryButton(tr("Apply"), "CommonToolButton");
    QToolButton* defaults = form::button(tr("Default"), "CommonToolButton");
    form::fill(this, form::column({grid, form::stretch, form::buttonRow({apply, defaults})}));
    // Has to follow the loop above: load() fills only the rows already in m_rows.
    load();

    connect(apply, &QToolButton::clicked, this, &CAlarmPromptConfig::onApply);
    connect(defaults, &QToolButton::clicked, this, &CAlarmPromptConfig::onsettingDefault);
}

void CAlarmPromptConfig::addSoundRow(QGridLayout* grid, const Kind& kind)
{
    // The field is named by the key without its group: "AlarmSoundPath/DiskFullPath" gives
    // "DiskFullPath".
    QLineEdit* path = form::lineEdit(QString(kind.key).section('/', 1));
    QToolButton* browse = form::button(tr("Browse"));
    QToolButton* listen = form::button(tr("Listen"));
    form::addRow(grid, {tr(kind.label), path, browse, listen});
    m_rows.push_back({kind.key, path});

    // The filter is built now and kept by value, such as "Disk Full File(*.wav)", so the handler
    // needs no reference to the kind. A cancelled dialog returns an empty name and leaves the
    // field as it was.
    connect(browse, &QToolButton::clicked, this, [this, path, filter = tr(kind.fileText) + "(*.wav)"] {
        const QString chosen = QFileDialog::getOpenFileName(this, tr("Open File"), {}, filter);
        if (!chosen.isEmpty())
            path->setText(chosen);
    });
    // Plays what the field holds at the click, applied or not.
    connect(listen, &QToolButton::clicked, this, [this, path] { m_sounds.play(path->text()); });
}

void CAlarmPromptConfig::load()
{
    const SettingsFile settings = CGlobalLogic::Instance()->userSettings();
    m_linkVideo->setCurrentIndex(settings.value(kLinkVideoType));
    m_loop->setChecked(settings.value(kLoop) != 0);
    for (const SoundRow& row : m_rows)
        row.path->setText(settings.read(row.key).toString());
}

void CAlarmPromptConfig::onApply()
{
    const SettingsFile settings = CGlobalLogic::Instance()->userSettings();
    settings.setValue(kLinkVideoType, m_linkVideo->currentIndex());
    settings.setValue(kLoop, m_loop->isChecked() ? 1 : 0);
    for (const SoundRow& row : m_rows)
        settings.write(row.key, row.path->text());
}

// Shows what a new user has; Apply stores it.
void CAlarmPromptConfig::onsettingDefault()
{
    m_linkVideo->setCurrentIndex(kLinkVideoType.fallback);
    m_loop->setChecked(false);
    for (const SoundRow& row : m_rows)
        row.path->clear();
}
