#include "CAlarmConfigPanel.h"

#include "CAlarmDefinedPanel.h"
#include "CModelManager.h"
#include "FancyMessageBox.h"
#include "Form.h"

#include <QTreeView>

CAlarmConfigPanel::CAlarmConfigPanel(QWidget* parent)
    : QFrame(parent)
    , m_tree(new QTreeView)
    , m_defined(form::make<CAlarmDefinedPanel>("m_definedTable"))
    , m_apply(form::button(tr("Apply"), "CommonToolButton"))
{
    setObjectName("CAlarmConfigPanel");
    setWindowTitle(tr("cAlarmConfigPanel"));
    resize(630, 455);

    m_tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_tree->setStyleSheet("QTreeView{background:transparent;}");
    m_tree->setHeaderHidden(true);
    m_tree->setModel(CModelManager::Instance()->getModel(MT_ALARM_TREE));
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setFixedWidth(180);
    form::nameScrollBars(m_tree);
    auto* left = form::make<QWidget>("LeftWidget");
    left->setMaximumWidth(181);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setObjectName("m_layLeft");
    leftLayout->setSpacing(1);
    leftLayout->setContentsMargins(0, 0, 1, 0);
    leftLayout->addWidget(m_tree);

    QLabel* heading = form::label(tr("Arm or Disarm"), "m_lbDefinCfg");
    heading->setFixedHeight(20);
    QFont bold = heading->font();
    bold.setWeight(QFont::Bold);
    heading->setFont(bold);
    heading->hide();

    m_defined->setFrameShape(QFrame::StyledPanel);
    m_defined->setFrameShadow(QFrame::Raised);
    auto* rows = form::make<QWidget>("m_recordConfPanel");
    rows->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    rows->setMinimumHeight(50);
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(6);
    rowsLayout->addWidget(m_defined);

    auto* record = form::make<QWidget>("recordConf");
    record->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* recordLayout = new QGridLayout(record);
    recordLayout->setContentsMargins(2, 2, 2, 2);
    recordLayout->setSpacing(6);
    recordLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    recordLayout->addWidget(heading, 0, 0);
    recordLayout->addWidget(rows, 1, 0, 1, 2);

    auto* bottom = form::make<QWidget>("Bottom");
    bottom->setMinimumHeight(36);
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->setAlignment(Qt::AlignTop);
    right->addWidget(record);
    right->addWidget(bottom);

    m_apply->setMinimumWidth(80);
    m_apply->setMaximumWidth(100);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 9, 0, 11);
    grid->addWidget(left, 0, 0);
    grid->addLayout(right, 0, 1);
    grid->addLayout(form::row({form::stretch, m_apply, form::stretch}), 1, 0, 1, 2);

    initSignals();
}

void CAlarmConfigPanel::initSignals()
{
    connect(m_tree, &QTreeView::pressed, this, &CAlarmConfigPanel::onTreePressed);
    connect(m_apply, &QToolButton::clicked, this, &CAlarmConfigPanel::onApply);
}

void CAlarmConfigPanel::updateDefindInfo(long deviceId)
{
    m_defined->setDevice(deviceId);
}

void CAlarmConfigPanel::onTreePressed(const QModelIndex& index)
{
    switch (index.data(ROLE_NODE_TYPE).toInt()) {
    case NODE_GROUP:
        return;
    case NODE_DEVICE:
        return updateDefindInfo(index.data(ROLE_ID).toLongLong());
    default:
        return updateDefindInfo(0);
    }
}

// A failed store is told by the missing toast; the rows behind it are still stored.
void CAlarmConfigPanel::onApply()
{
    if (m_defined->SaveConfig())
        FancyMessageBox::showMessage(tr("Success!"));
}
