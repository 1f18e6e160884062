#include "CAlarmConfigNewPlanWidget.h"

#include "Form.h"
#include "NewPlanPages.h"

#include <QTabWidget>

namespace {

constexpr QSize kSize(900, 700);
constexpr QSize kButtonSize(85, 30);

QWidget* filler(int width)
{
    auto* widget = new QWidget;
    widget->setFixedSize(width, 25);
    return widget;
}

QToolButton* stepButton(const QString& text)
{
    QToolButton* button = form::button(text);
    button->setFixedSize(kButtonSize);
    return button;
}

} // namespace

CAlarmConfigNewPlanWidget::CAlarmConfigNewPlanWidget(QWidget* parent)
    : CGreyBoxDialog("CAlarmConfigNewPlanWidget", parent)
    , m_previous(stepButton(tr("Previous")))
    , m_next(stepButton(tr("Next")))
    , m_cancel(stepButton(tr("Cancel")))
{
    setObjectName("NewPlanDlg");
    setContentsMargins(6, kTitleHeight + 3, 6, 6);
    setMinimumSize(kSize);
    resize(kSize);

    QLineEdit* name = form::lineEdit("lineEditPlanName");
    name->setFixedSize(150, 25);
    QLineEdit* description = form::lineEdit("lineEditPlanDescribe");
    description->setFixedSize(200, 25);
    QCheckBox* enable = form::checkBox("checkBoxPlanEnable", tr("Enable"));

    auto* steps = new QTabWidget;
    steps->setStyleSheet("QTabWidget{background:transparent;}");
    steps->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const auto addStep = [&](QWidget* page, const QString& title) {
        page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        steps->addTab(page, title);
    };
    addStep(new CNewPlanSource(this), tr("Source"));
    addStep(new CNewPlanLinkage(this), tr("Linkage"));
    addStep(new CNewPlanSetTime(this), tr("Time"));

    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    const QList<QWidget*> top{
        filler(150), form::label(tr("Name")), name, form::label(tr("Describe")), description, enable, filler(85)};
    for (int column = 0; column < top.size(); ++column)
        grid->addWidget(top[column], 0, column);
    grid->addWidget(steps, 1, 0, 1, top.size());
    grid->addWidget(m_previous, 2, 4);
    grid->addWidget(m_next, 2, 5);
    grid->addWidget(m_cancel, 2, 6);
    form::fill(this, grid, 15);
    m_previous->hide();

    connect(steps, &QTabWidget::currentChanged, this, &CAlarmConfigNewPlanWidget::onchangeBtnShow);
    connect(m_previous, &QToolButton::clicked, this, &CAlarmConfigNewPlanWidget::onPreChangeTabShow);
    connect(m_next, &QToolButton::clicked, this, &CAlarmConfigNewPlanWidget::onNextChangeTabShow);
    connect(m_cancel, &QToolButton::clicked, this, &CAlarmConfigNewPlanWidget::onCancel);
    connect(this, &CAlarmConfigNewPlanWidget::changeTabShow, steps, &QTabWidget::setCurrentIndex);
}

// Hides the dialog; it keeps what was entered for the next time it is shown.
void CAlarmConfigNewPlanWidget::onCancel()
{
    close();
}

void CAlarmConfigNewPlanWidget::onchangeBtnShow(int index)
{
    if (index < SourceStep || index > TimeStep)
        return;
    m_previous->setVisible(index != SourceStep);
    m_next->setText(index == TimeStep ? tr("Save") : tr("Next"));
    m_next->show();
    m_cancel->show();
    m_step = index;
}

void CAlarmConfigNewPlanWidget::onPreChangeTabShow()
{
    if (m_step > SourceStep)
        emit changeTabShow(--m_step);
}

// On the last step the button reads "Save", and the dialog stays where it is.
void CAlarmConfigNewPlanWidget::onNextChangeTabShow()
{
    if (m_step < TimeStep)
        emit changeTabShow(++m_step);
}
