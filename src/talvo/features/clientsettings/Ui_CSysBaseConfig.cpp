#include "Ui_CSysBaseConfig.h"

#include "Form.h"
#include "Paths.h"

#include <QDir>

namespace {

constexpr int kChoiceWidth = 150;
constexpr char kButtonName[] = "CommonToolButton";

// Lets a translation call each language by its own name.
[[maybe_unused]] constexpr const char* kLanguageNames[] = {
    QT_TRANSLATE_NOOP("CSysBaseConfig", "English"),       QT_TRANSLATE_NOOP("CSysBaseConfig", "SimpChinese"),
    QT_TRANSLATE_NOOP("CSysBaseConfig", "Russian"),       QT_TRANSLATE_NOOP("CSysBaseConfig", "TradChinese"),
    QT_TRANSLATE_NOOP("CSysBaseConfig", "Portugues(Br)"),
};

// The entries stand for step, 2 * step, and so on.
QComboBox* steps(const QString& name, int step, const QStringList& texts)
{
    QComboBox* box = form::comboBox(name, texts);
    for (int index = 0; index < box->count(); ++index)
        box->setItemData(index, (index + 1) * step);
    box->setFixedWidth(kChoiceWidth);
    return box;
}

QComboBox* languages()
{
    QStringList names;
    for (const QFileInfo& file : QDir(Paths::inProgramFolder("translations")).entryInfoList({"*.qm"}, QDir::Files)) {
        if (!file.fileName().contains("_Qt"))
            names << file.completeBaseName();
    }
    if (!names.contains(Ui_CSysBaseConfig::kEnglish))
        names << Ui_CSysBaseConfig::kEnglish;

    QComboBox* box = form::comboBox("comboBoxLanguage");
    for (const QString& name : names)
        box->addItem(Ui_CSysBaseConfig::tr(name.toUtf8().constData()), name);
    box->setFixedWidth(kChoiceWidth);
    return box;
}

QLineEdit* folderEdit(const QString& name)
{
    QLineEdit* edit = form::lineEdit(name);
    edit->setEnabled(false);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setMinimumWidth(400);
    return edit;
}

} // namespace

void Ui_CSysBaseConfig::setupUi(QWidget* page)
{
    using namespace form;

    comboBoxLogRetentionTime = steps("comboBoxLogRetentionTime", 30, {tr("30days"), tr("60days"), tr("90days")});
    comboBoxAlarmInfoNum = steps("comboBoxAlarmInfoNum", 30000, {tr("30000"), tr("60000"), tr("90000")});
    comboBoxLanguage = languages();
    comboBoxFluencyLevel = steps("comboBoxFluencyLevel", 1,
                                 {tr("Most Fluency"), tr("More Fluency"), tr("Fluency"), tr("Middle"), tr("Real Time"),
                                  tr("More Real Time"), tr("Most Real Time")});
    checkBoxAutoCapture = checkBox("checkBoxAutoCapture", tr("Auto capture"));
    lineEditAutoCapture = numberEdit("lineEditAutoCapture", kMinCaptureSeconds, kMaxCaptureSeconds);
    lineEditAutoCapture->setFixedWidth(90);

    checkBoxAutoLogin = checkBox("checkBoxAutoLogin", tr("Auto login"));
    checkBoxRememberPassword = checkBox("checkBoxRememberPassword", tr("Remember login password"));
    checkBoxAutoStartApp = checkBox("checkBoxAutoStartApp", tr("Auto start application"));
    checkBoxAutoSelectStream =
        checkBox("checkBoxAutoSelectStream", tr("Auto Switching between Sub Stream and Main Stream"));
    checkBoxResumeLastPreviewStatus = checkBox("checkBoxResumeLastPreviewStatus", tr("Resume the last preview status"));
    checkBoxAutoSyncSystemTime = checkBox("checkBoxAutoSyncSystemTime", tr("Auto Synchronised the System Time"));
    checkBoxShowWizard = checkBox("checkBoxShowWizard", tr("Show Start Up Wizard"));

    lineEditPicturePath = folderEdit("lineEditPicturePath");
    toolButtonBrowse = button(tr("Browse"), kButtonName);
    lineEditDownloadPath = folderEdit("lineEditDownloadPath");
    toolButtonDownloadBrowse = button(tr("Browse"), kButtonName);
    toolButtonApply = primaryButton(tr("Apply"), kButtonName);
    toolButtonDefault = button(tr("Default"), kButtonName);

    QGridLayout* settings = rows({
        {label(tr("Log Saved Time"), "labelLogRetentionTime"), comboBoxLogRetentionTime},
        {label(tr("Alarm infomation number"), "labelAlarmInfoNum"), comboBoxAlarmInfoNum},
        {tr("Language"), comboBoxLanguage},
        {label(tr("Fluency Level"), "labelFluencyLevel"), comboBoxFluencyLevel},
        {checkBoxAutoCapture, row({lineEditAutoCapture, tr("second"), stretch})},
        {space(kSpacing)},
        {checkBoxAutoLogin},
        {checkBoxRememberPassword},
        {checkBoxAutoStartApp},
        {checkBoxAutoSelectStream},
        {checkBoxResumeLastPreviewStatus},
        {checkBoxAutoSyncSystemTime},
        {checkBoxShowWizard},
        {space(kSpacing)},
        {tr("Picture Path"), row({lineEditPicturePath, toolButtonBrowse})},
        {tr("Download Path"), row({lineEditDownloadPath, toolButtonDownloadBrowse})},
    });
    fill(page, column({settings, stretch, row({stretch, toolButtonApply, toolButtonDefault, stretch})}), 20);

    // Still loaded and stored, but not offered.
    for (QWidget* hidden : std::initializer_list<QWidget*>{comboBoxFluencyLevel, checkBoxAutoLogin,
                                                           checkBoxAutoStartApp, checkBoxShowWizard})
        setRowVisible(hidden, false);
}
