#include "CCronvidWidget.h"

#include "CAppVersionInfo.h"
#include "CCronvidDeviceSetWidget.h"
#include "CCronvidDiskSetWidget.h"
#include "CCronvidTimeSetWidget.h"
#include "CGlobalLogic.h"
#include "CStyleManager.h"
#include "FixedText.h"
#include "Form.h"
#include "Paths.h"
#include "SettingsFile.h"

#include <QProcess>
#include <QTabWidget>

using namespace std::chrono_literals;

namespace {

constexpr auto kPollPause = 50ms;
constexpr int kRecorderChannels = 36;

QLabel* fixedLabel(const QString& text, int width, const QString& name = {})
{
    QLabel* label = form::label(text, name);
    label->setFixedSize(width, 20);
    return label;
}

QString buttonSheet(const char* plain, const char* hovered)
{
    return QString("QToolButton{border:0px;border-image:url(%1/icons/%2)}"
                   "QToolButton:hover{border:0px;border-image:url(%1/icons/%3)}"
                   "QToolButton:unchecked{border:0px;border-image:url(%1/icons/%2)}"
                   "QToolButton:checked{border:0px;border-image:url(%1/icons/%3);color:rgb(250,250,250)}")
        .arg(CStyleManager::styleDir(), plain, hovered);
}

} // namespace

CCronvidVersionWidget::CCronvidVersionWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName("CCronvidVersionWidget");
    setWindowTitle("CCronvidVersionWidget");
    resize(603, 472);
    const sVersionInfo& recorder = CAppVersionInfo::Instance()->cronvidVersionInfo();
    auto* grid = new QGridLayout;
    grid->setSpacing(20);
    const std::tuple<const char*, QString, const char*, QString> rows[] = {
        {"labelName", tr("Name"), "labelName2", recorder.appName},
        {"labelMaxSupportChannels", tr("Max Support Channels"), "labelMaxSupportChannels2",
         QString::number(kRecorderChannels)},
        {"labelVersion", tr("Version"), "labelVersion2", recorder.version}};
    int row = 0;
    for (const auto& [captionName, caption, valueName, value] : rows) {
        grid->addWidget(form::label(caption, captionName), row, 0);
        grid->addWidget(form::label(value, valueName), row, 1);
        ++row;
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(row, 1);
    form::fill(this, grid, QMargins(40, 40, 20, 20));
}

CCronvidWidget::CCronvidWidget(QWidget* parent)
    : QWidget(parent)
    , m_tabs(new QTabWidget)
    , m_deviceSet(new CCronvidDeviceSetWidget(this))
    , m_diskSet(new CCronvidDiskSetWidget(this))
    , m_timeSet(new CCronvidTimeSetWidget(this))
    , m_version(new CCronvidVersionWidget(this))
    , m_runButton(form::make<QToolButton>("CronvidRunButton"))
{
    setObjectName("MainWidget_CCronvidWidget");

    QLabel* record = fixedLabel(tr("Recording"), 240, "CronvidRecordStatus");
    record->hide();
    QLabel* run = fixedLabel(tr("Running"), 480, "CronvidRunStatus");
    m_runButton->setFixedSize(20, 20);
    m_runButton->setToolTip(tr("Start or stop the scheduled recorder"));
    m_runButton->setStyleSheet(
        QString("QToolButton{border:0px;border-image:url(%1/icons/Status_Off.png)}"
                "QToolButton:hover{border:0px;border-image:url(%1/icons/Status_On.png)}"
                "QToolButton:checked{border:0px;border-image:url(%1/icons/Status_On.png);color:rgb(250,250,250)}")
            .arg(CStyleManager::styleDir()));

    auto* status = new QHBoxLayout;
    status->setSpacing(10);
    status->addWidget(fixedLabel(tr("Record Plan"), 120));
    status->addWidget(record);
    status->addWidget(run);
    status->addWidget(m_runButton);
    QFrame* group = form::card(status, "CronvidWidgetGroup");
    status->setContentsMargins(20, 0, 20, 0);
    group->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    group->setFixedHeight(30);
    const auto spacer = [] {
        auto* widget = new QWidget;
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        widget->setFixedHeight(20);
        return widget;
    };
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(spacer());
    top->addWidget(group);
    top->addWidget(spacer());

    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabs->addTab(m_deviceSet, tr("Device Set"));
    m_tabs->addTab(m_diskSet, tr("Disk Set"));
    m_tabs->addTab(m_timeSet, tr("Time Set"));
    m_tabs->addTab(m_version, tr("Version"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addWidget(m_tabs);

    connect(m_runButton, &QToolButton::clicked, this, &CCronvidWidget::onSetRunStatus);
    connect(this, &CCronvidWidget::setRunStatusStyle, this, &CCronvidWidget::onSetRunStatusStyle);
    connect(this, &CCronvidWidget::setRecordStatus, this, &CCronvidWidget::onSetRecordStatus);
    connect(this, &CCronvidWidget::setRecordText, record, &QLabel::setText);
    connect(this, &CCronvidWidget::setRunText, run, &QLabel::setText);

    m_statusPoll.start("recorder status", [this, file = SettingsFile::global().path()] { runStatus(file); });
}

// Ends the status poll first; the recorder itself runs on.
CCronvidWidget::~CCronvidWidget()
{
    m_statusPoll.stop();
}

// On the status poll: the file that the recorder writes is the truth, whatever the last click said.
void CCronvidWidget::runStatus(const QString& statusFile)
{
    const SettingsFile file(statusFile);
    do {
        const int status = file.read(kRunStatusKey, RecorderRunStatus::NotStarted).toInt();
        emit setRecordStatus(0, status);
        emit setRunStatusStyle(RecorderRunStatus::isRunning(status));
    } while (m_statusPoll.sleepFor(kPollPause));
}

QString CCronvidWidget::runText(int status)
{
    const auto text = [](const QString& state) { return tr("Run status") + ' ' + state; };
    switch (status) {
    case RecorderRunStatus::NotStarted:
        return text(tr("is not started"));
    case RecorderRunStatus::Started:
        return text(tr("start"));
    case RecorderRunStatus::LoggingIn:
        return text(tr("logging in"));
    case RecorderRunStatus::LoginFailed:
        return text(tr("login failed"));
    case RecorderRunStatus::RunningWithoutPower:
        return text(tr("is running")) + '(' + tr("no power") + ')';
    case RecorderRunStatus::Running:
        return text(tr("is running"));
    case RecorderRunStatus::Stopping:
        return text(tr("is stopping"));
    case RecorderRunStatus::Stopped:
        return text(tr("has stopped"));
    default:
        return {};
    }
}

QString CCronvidWidget::recordText(int status)
{
    const auto text = [](const QString& state) { return tr("Record function") + ' ' + state; };
    switch (status) {
    case 0:
    case 1:
        return text(tr("is not started"));
    case 2:
        return text(tr("is starting"));
    case 3:
        return text(tr("is recording"));
    case 4:
        return text(tr("is stopping"));
    case 5:
        return text(tr("has stopped"));
    default:
        return {};
    }
}

void CCronvidWidget::onSetRecordStatus(int record, int run)
{
    emit setRecordText(recordText(record));
    emit setRunText(runText(run));
}

// Shows the new state at once; the next pass of the poll has the recorder's word on it.
void CCronvidWidget::onSetRunStatus()
{
    onSetRunStatusStyle(!m_running);
    if (m_running)
        startRecorder();
    else
        SettingsFile::global().write(kRunStatusKey, RecorderRunStatus::Stopped);
}

// Without a recorder nothing starts, and the poll shows it as not running again.
void CCronvidWidget::startRecorder()
{
    Halden_UserInfo user;
    CGlobalLogic::Instance()->getCurrentUser(&user);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kPasswordVariable, FixedText::read(user.password));
    environment.insert("TALVO_HOME", Paths::home());
    QProcess recorder;
    recorder.setProgram(Paths::inProgramFolder(kRecorderProgram));
    recorder.setArguments({FixedText::read(user.userName)});
    recorder.setProcessEnvironment(environment);
    recorder.setStandardInputFile(QProcess::nullDevice());
    recorder.startDetached();
}

void CCronvidWidget::onSetRunStatusStyle(bool running)
{
    if (running != m_running)
        onSetWidgetEnableAndVisible(running);
    m_running = running;
    applyButtonStyle();
}

void CCronvidWidget::applyButtonStyle()
{
    if (m_styledRunning == m_running)
        return;
    m_styledRunning = m_running;
    m_runButton->setStyleSheet(m_running ? buttonSheet("Status_On.png", "Status_Off.png")
                                         : buttonSheet("Status_Off.png", "Status_On.png"));
}

// While the recorder runs, none of its settings can be edited.
void CCronvidWidget::onSetWidgetEnableAndVisible(bool running)
{
    for (QWidget* widget : std::initializer_list<QWidget*>{m_tabs, m_deviceSet, m_diskSet, m_timeSet})
        widget->setEnabled(!running);
}
