/*
 * Lets the operator pick paths and starts one of three jobs with them: a backup, a recovery or a
 * conversion to AVI. Each action checks its paths first and stops at the first complaint. Backup
 * and conversion run on the worker while the page is disabled, and their outcome comes back as a
 * text to show. Recovery is different: it starts another program and ends this application.
 */
#include "CBackupWidget.h"

#include "CAppVersionInfo.h"
#include "CGlobalLogic.h"
#include "CMessageBox.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "Paths.h"
#include "QueueOrder.h"
#include "UserDataBackup.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QProcess>

namespace {

constexpr int kFormWidth = 820;
constexpr int kPageMargin = 20;

// The field is disabled, so its text changes only through the Browse buttons.
QLineEdit* newPathField(const QString& name)
{
    QLineEdit* field = form::lineEdit(name);
    field->setEnabled(false);
    return field;
}

// Shows the complaint unless the condition holds.
bool check(bool condition, const QString& complaint)
{
    if (!condition)
        FancyMessageBox::showMessage(complaint);
    return condition;
}

bool checkQuotes(const QString& path)
{
    return check(!path.contains('\''), CBackupWidget::tr("path name can't contains American single quotes!"));
}

// An empty path passes the quote test but is not a folder, so an unset field ends in the second
// complaint.
bool checkFolder(const QString& path)
{
    return checkQuotes(path) && check(QFileInfo(path).isDir(), CBackupWidget::tr("please select file path"));
}

} // namespace

CBackupWidget::CBackupWidget(QWidget* parent)
    : QWidget(parent)
    , m_backupPath(newPathField("lineEditBackupPath"))
    , m_recoveryPath(newPathField("lineEditRecoveryPath"))
    , m_h264File(newPathField("lineEditH264File"))
    , m_aviFolder(newPathField("lineEditAviFolder"))
{
    setObjectName("MainWidget_CBackupWidget");
    QGridLayout* database = form::rows({
        {tr("Backup data path:"), m_backupPath, newFolderButton(m_backupPath),
         newButton(tr("Backup"), [this] { onDevicesExportClicked(); })},
        {tr("Recovery data path:"), m_recoveryPath, newFolderButton(m_recoveryPath),
         newButton(tr("Recovery"), [this] { onDevicesImportClicked(); })},
    });
    QGridLayout* records = form::rows({
        {tr("H264 Record file:"), m_h264File, newButton(tr("Browse"), [this] { onbtnH264BackClicked(); })},
        {tr("Save avi File path:"), m_aviFolder, newFolderButton(m_aviFolder),
         newButton(tr("H264 to avi Convert"), [this] { onbtnConvertClicked(); })},
    });

    QWidget* groups =
        form::box(form::column({form::group(tr("Database Backup"), database, "ButtonPanelGroup"),
                                form::group(tr("Record Backup"), records, "ButtonPanelGroup"), form::stretch},
                               form::kMargin));
    // The form grows up to 820 pixels, and the stretch beside it takes any further width.
    groups->setMaximumWidth(kFormWidth);
    form::fill(this, form::row({form::grow(groups, kFormWidth), form::stretch}), kPageMargin);
}

QToolButton* CBackupWidget::newButton(const QString& text, const std::function<void()>& action)
{
    QToolButton* button = form::button(text, "CommonToolButton");
    connect(button, &QToolButton::clicked, this, action);
    return button;
}

QToolButton* CBackupWidget::newFolderButton(QLineEdit* field)
{
    return newButton(tr("Browse"), [this, field] {
        // A cancelled dialog returns an empty path. It passes the quote test and empties the
        // field, which checkFolder() or the conversion's own test then refuses.
        const QString folder = QFileDialog::getExistingDirectory(this, tr("browse folder"), "/");
        if (checkQuotes(folder))
            field->setText(folder);
    });
}

void CBackupWidget::onbtnH264BackClicked()
{
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Look up File"), "/", tr("H264 Record File") + "(*.h264)");
    if (checkQuotes(file))
        m_h264File->setText(file);
}

void CBackupWidget::onDevicesExportClicked()
{
    const QString target = m_backupPath->text();
    if (!checkFolder(target))
        return;
    // Both paths are captured by value before the job starts, so the job never reads a widget from
    // the worker.
    runInBackground([source = CGlobalLogic::Instance()->userFolder(), target] {
        return backUpUserData(source, target) ? tr("Backup data succeed") : tr("Backup data failed");
    });
}

void CBackupWidget::onDevicesImportClicked()
{
    const QString source = m_recoveryPath->text();
    // The folder is tested before the question, so the operator is not asked to confirm a recovery
    // that cannot start.
    if (!checkFolder(source)
        || !CMessageBox::confirm(this, tr("Recovery data need reboot the application, do you reboot application now?")))
        return;

    // The order is fixed by the receiving program: backup folder, user folder, then this
    // application's version.
    const QStringList arguments{source, CGlobalLogic::Instance()->userFolder(),
                                CAppVersionInfo::Instance()->versionInfo().version};
    // The program is started detached so that it outlives this process. The application exits only
    // if the start succeeded; otherwise it shows the complaint and keeps running.
    if (check(QProcess::startDetached(Paths::inProgramFolder("Pallux"), arguments),
              tr("The recovery program could not be started")))
        QCoreApplication::exit(0);
}

void CBackupWidget::onbtnConvertClicked()
{
    const QString source = m_h264File->text();
    const QString folder = m_aviFolder->text();
    // Joining the two paths tests both for quotes with a single message. An empty source fails the
    // suffix test, which is case-sensitive.
    if (!checkQuotes(source + folder)
        || !check(source.endsWith(".h264"), tr("Please select record file format in h264"))
        || !check(!folder.isEmpty(), tr("please select file path"))
        || !check(QFileInfo(folder).isDir(), tr("Directory does not exist")))
        return;

    // completeBaseName() cuts only the last suffix: "cam.01.h264" becomes "cam.01.avi", where
    // baseName() would leave just "cam".
    const QString target = QDir(folder).filePath(QFileInfo(source).completeBaseName() + ".avi");
    runInBackground([logic = CGlobalLogic::Instance(), source, target] {
        // A result above zero counts as success and gives an empty text, for which no message
        // appears.
        return logic->ChangedRecordFormH264ToAVI(source, target) > 0 ? QString() : tr("Convert failed");
    });
}

void CBackupWidget::runInBackground(const std::function<QString()>& job)
{
    // Disabling the page keeps its buttons from starting a second job while this one runs.
    setEnabled(false);
    m_worker.start("backup", [this, job] {
        // The capture calls job() on the worker, before anything is handed over. Only the body,
        // which touches widgets, runs in the page's own thread.
        QMetaObject::invokeMethod(this, QueueOrder::posted([this, outcome = job()] {
                                      setEnabled(true);
                                      if (!outcome.isEmpty())
                                          FancyMessageBox::showMessage(outcome);
                                  }));
    });
}
