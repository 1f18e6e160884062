#include "CALarmSetWidget.h"

#include "CDeviceTreeWidget.h"
#include "Form.h"

#include <QFileDialog>
#include <QShowEvent>
#include <QTabWidget>
#include <QTreeView>

namespace {

QLabel* rowLabel(const QString& text, const QString& name)
{
    QLabel* label = form::label(text, name);
    label->setMinimumSize(100, 25);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return label;
}

QCheckBox* rowSwitch(const QString& name)
{
    QCheckBox* box = form::checkBox(name);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

QTreeView* portList(const QString& name)
{
    auto* view = form::make<QTreeView>(name);
    view->setFixedHeight(250);
    view->setMaximumWidth(200);
    return view;
}

} // namespace

CAlarmLinkWidget::CAlarmLinkWidget(QWidget* parent)
    : QWidget(parent)
    , m_soundPath(form::lineEdit("lineEditSoundPath"))
{
    if (objectName().isEmpty())
        setObjectName("CAlarmLinkWidget");
    setWindowTitle(tr("CAlarmLinkWidget"));
    resize(770, 549);

    m_soundPath->setMinimumWidth(300);
    m_soundPath->setMaximumWidth(320);
    m_soundPath->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QToolButton* browse = form::button(tr("Browse"), "toolButtonBrowse");
    QLineEdit* ignored = form::lineEdit("lineEditIgnoredSecond");
    ignored->setMaximumWidth(75);
    ignored->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QLabel* seconds = form::label(tr("s"), "label_3");
    seconds->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* settings = new QGridLayout;
    settings->setHorizontalSpacing(10);
    settings->setVerticalSpacing(5);
    settings->addWidget(rowLabel(tr("Enable"), "labelEnable"), 0, 0);
    settings->addWidget(rowSwitch("checkBoxEnable"), 0, 1);
    settings->addWidget(rowLabel(tr("Alam Sound"), "labelAlamSound"), 1, 0);
    settings->addWidget(rowSwitch("checkBoxAlamSound"), 1, 1);
    settings->addWidget(rowLabel(tr("Sound Path"), "labelSoundPath"), 2, 0);
    settings->addWidget(m_soundPath, 2, 1, 1, 3);
    settings->addWidget(browse, 2, 4);
    settings->addWidget(rowLabel(tr("Auto Watch"), "labelAutoWatch"), 3, 0);
    settings->addWidget(rowSwitch("checkBoxAutoWatch"), 3, 1);
    settings->addWidget(rowLabel(tr("Ignored Time"), "labelIgnoredSecond"), 4, 0);
    settings->addWidget(ignored, 4, 1);
    settings->addWidget(seconds, 4, 2);
    settings->setColumnStretch(3, 1);

    QFrame* line = form::separator();
    line->setObjectName("line");
    line->setFrameShadow(QFrame::Sunken);

    auto* moves = new QVBoxLayout;
    moves->setSpacing(5);
    moves->addStretch();
    moves->addWidget(form::button(tr("Add"), "toolButtonAdd"));
    moves->addStretch();
    moves->addWidget(form::button(tr("Remove"), "toolButtonRemove"));
    moves->addStretch();

    QToolButton* apply = form::button(tr("Apply"), "toolButtonApply");
    apply->setMinimumSize(90, 30);

    auto* body = new QGridLayout;
    body->setHorizontalSpacing(10);
    body->setVerticalSpacing(5);
    body->addLayout(settings, 0, 0, 1, 4);
    body->addWidget(line, 1, 0, 1, 4);
    body->addWidget(form::label(tr("Alarm Port"), "labelAlarmPort"), 2, 0);
    body->addWidget(form::label(tr("Video Channel"), "labelVideoChannel"), 2, 3);
    body->addWidget(portList("treeViewAlarmPort"), 3, 0, 1, 2);
    body->addLayout(moves, 3, 2);
    body->addWidget(portList("treeViewVideoChannel"), 3, 3);
    body->setRowStretch(4, 1);
    body->addLayout(form::row({form::stretch, apply, form::stretch}), 5, 0, 1, 4);

    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    outer->addLayout(body, 0, 0);
    outer->setColumnStretch(1, 1);

    connect(browse, &QToolButton::clicked, this, &CAlarmLinkWidget::onBtnBrowse);
    connect(apply, &QToolButton::clicked, this, &CAlarmLinkWidget::onBtnApply);
}

// Hides what the kind does not use. Nothing is shown again afterwards.
void CAlarmLinkWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    QStringList hidden;
    const QStringList lists{"line",
                            "toolButtonAdd",
                            "toolButtonRemove",
                            "labelAlarmPort",
                            "labelVideoChannel",
                            "treeViewAlarmPort",
                            "treeViewVideoChannel"};
    if (m_type == ALARM_VIDEO_LOSS || m_type == ALARM_BLIND)
        hidden << "labelAutoWatch"
               << "checkBoxAutoWatch"
               << "labelIgnoredSecond"
               << "lineEditIgnoredSecond"
               << "label_3" << lists;
    else if (m_type == ALARM_MOTION || m_type == ALARM_VIDEO_ANALYSE)
        hidden << lists;
    for (const QString& name : hidden) {
        if (auto* widget = findChild<QWidget*>(name))
            widget->hide();
    }
}

void CAlarmLinkWidget::onBtnBrowse()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Select Sound File"), {}, tr("Sound File") + "(*.MP3)");
    if (!file.isEmpty())
        m_soundPath->setText(file);
}

// The settings of this form have no store yet.
void CAlarmLinkWidget::onBtnApply() {}

CALarmSetWidget::CALarmSetWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* tree = new CDeviceTreeWidget(this, DTT_ALARM_SET);
    tree->setMinimumSize(200, 200);
    tree->setMaximumSize(200, QWIDGETSIZE_MAX);
    tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* tabs = new QTabWidget;

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(tree);
    layout->addWidget(tabs);

    const std::pair<AlarmKind, const char*> kinds[] = {{ALARM_IO, QT_TR_NOOP("IO Alarm")},
                                                       {ALARM_MOTION, QT_TR_NOOP("Motion")},
                                                       {ALARM_BLIND, QT_TR_NOOP("Blind")},
                                                       {ALARM_VIDEO_LOSS, QT_TR_NOOP("Loss")},
                                                       {ALARM_VIDEO_ANALYSE, QT_TR_NOOP("Video Analyze")}};
    for (const auto& [kind, title] : kinds) {
        auto* page = new CAlarmLinkWidget(this);
        page->setType(kind);
        tabs->addTab(page, tr(title));
    }
}
