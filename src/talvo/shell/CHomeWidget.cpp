#include "CHomeWidget.h"

#include "CButtonPanel.h"
#include "Form.h"
#include "FunctionWidget.h"

CHomeWidget::CHomeWidget(QWidget* parent)
    : CDropWidget(parent)
{
    setObjectName("HomeWidget");
    form::fill(this,
               form::column({
                   addPanel(PT_GENERAL_FUNCTIONS, tr("General Functions")),
                   addPanel(PT_EXTENSIONS, tr("Extensions")),
                   addPanel(PT_CONFIG_MANAGER, tr("Config Manager")),
               }),
               0);
}

CButtonPanel* CHomeWidget::addPanel(PanelType type, const QString& title)
{
    auto* panel = new CButtonPanel(this);
    panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    panel->setTitle(title);
    connect(panel, &CButtonPanel::btnClicked, this, &CHomeWidget::onFuctionSelected);
    m_panels.insert(type, panel);
    return panel;
}

int CHomeWidget::appendButton(PanelType type, const QString& caption, const QString& tip, const QIcon& icon, int id,
                              const QString& imageName)
{
    CButtonPanel* panel = m_panels.value(type);
    return panel ? panel->appendButton(caption, tip, icon, id, CButtonPanel::pictureSize(imageName), imageName) : -1;
}

// Only the first live page has a tab.
void CHomeWidget::onFuctionSelected(int id)
{
    emit selectedFuction(id == FW_FIRST_FREE_MONITOR ? FW_MONITOR1 : id);
}
