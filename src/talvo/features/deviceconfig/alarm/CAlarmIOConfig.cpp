#include "CAlarmIOConfig.h"

#include "CAlarmInputConfig.h"
#include "CAlarmOutputConfig.h"
#include "Form.h"

#include <QFrame>
#include <QGridLayout>
#include <QTabWidget>

CAlarmIOConfig::CAlarmIOConfig(QWidget* parent)
    : QWidget(parent)
    , m_tabs(new QTabWidget)
{
    setObjectName("DeviceConfigWidget_CAlarmIOConfig");
    auto* grid = new QGridLayout(this);
    m_tabs->setStyleSheet("QTabWidget{background:transparent;}");
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->addWidget(m_tabs, 0, 0, 1, 4);

    auto* filler = new QFrame;
    filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grid->addWidget(filler, 1, 0);
    QToolButton* apply = form::button(tr("Apply"));
    QToolButton* ok = form::primaryButton(tr("OK"));
    QToolButton* cancel = form::button(tr("Cancel"));
    int column = 1;
    for (QToolButton* button : {apply, ok, cancel})
        grid->addWidget(button, 1, column++);

    connect(apply, &QToolButton::clicked, this, &CAlarmIOConfig::onApply);
    connect(ok, &QToolButton::clicked, this, &CAlarmIOConfig::onOk);
    connect(cancel, &QToolButton::clicked, this, &CAlarmIOConfig::returnToMainPanel);
}

void CAlarmIOConfig::onEnableAllControl(bool enable)
{
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setEnabled(enable);
}

void CAlarmIOConfig::onOk()
{
    if (CConfigPageBase* page = currentPage())
        page->apply(CConfigPageBase::Then::Leave);
    emit returnToMainPanel();
}

void CAlarmIOConfig::onApply()
{
    if (CConfigPageBase* page = currentPage())
        page->apply();
}

CConfigPageBase* CAlarmIOConfig::currentPage() const
{
    return qobject_cast<CConfigPageBase*>(m_tabs->currentWidget());
}

void CAlarmIOConfig::showEvent(QShowEvent* event)
{
    // The tabs are laid anew before the pages show, so that only the one in front asks for its record.
    m_tabs->clear();
    if (!m_input) {
        m_input = new CAlarmInputConfig(this);
        m_output = new CAlarmOutputConfig(this);
    }
    m_tabs->addTab(m_input, tr("Alarm Input"));
    m_tabs->addTab(m_output, tr("Alarm Output"));
    m_tabs->setCurrentIndex(0);
    QWidget::showEvent(event);
}
