#include "CAlarmInfoWidget.h"

#include "CMainIni.h"
#include "CModelManager.h"
#include "Form.h"

#include <QHeaderView>
#include <QTableView>

namespace {

int countUnprocessed(const QAbstractItemModel& alarms)
{
    int count = 0;
    for (int row = 0; row < alarms.rowCount(); ++row)
        count += alarms.index(row, AlarmColumn::Status).data(ROLE_ALARM_PROCESSED).toBool() ? 0 : 1;
    return count;
}

} // namespace

CAlarmInfoWidget::CAlarmInfoWidget(QWidget* parent)
    : CDropWidget(parent)
    , m_counter(form::button({}, "CommonToolButton"))
    , m_table(new QTableView)
{
    setObjectName("MainWidget_CAlarmInfoWidget");
    CMainIni::GetAlarmInfoNum(); // makes this user's limit the one that the list keeps

    CModelManager* models = CModelManager::Instance();
    QAbstractItemModel* alarms = models->getModel(MT_ALARM_LIST);
    m_table->setModel(alarms);
    form::setUpTable(m_table);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    onUpdateAlarmNum(alarms->rowCount(), countUnprocessed(*alarms));

    QToolButton* clear = form::button(tr("Clear List"), "CommonToolButton");
    form::fill(
        this,
        form::column({
            form::row({tr("Untreated") + '/' + tr("All"), m_counter, clear, form::stretch, createListSizeChoice()}),
            m_table,
        }),
        QMargins(35, 30, 35, 30));

    connect(models, &CModelManager::updateUnprocessedAlarmNum, this, &CAlarmInfoWidget::onUpdateAlarmNum);
    connect(m_counter, &QToolButton::clicked, this, &CAlarmInfoWidget::onProcessAllInfo);
    connect(clear, &QToolButton::clicked, models, &CModelManager::onClearList);
    connect(m_table, &QTableView::doubleClicked, this, &CAlarmInfoWidget::onItemDoubleClicked);
}

// Kept hidden: nothing acts on the choice yet.
QWidget* CAlarmInfoWidget::createListSizeChoice()
{
    QComboBox* sizes = form::comboBox("comboBoxLogsNum");
    for (int step = 1; step <= 3; ++step)
        sizes->addItem(QString::number(3 * step), step);
    sizes->setCurrentIndex(CMainIni::GetLogsNumType());
    connect(sizes, qOverload<int>(&QComboBox::currentIndexChanged), this, [](int index) {
        if (index >= 0)
            CMainIni::SetLogsNumType(index);
    });

    QWidget* choice = form::box(form::row({tr("Log Number"), sizes}));
    choice->hide();
    return choice;
}

void CAlarmInfoWidget::onUpdateAlarmNum(int total, int unprocessed)
{
    m_counter->setText(QStringLiteral("%1/%2").arg(unprocessed).arg(total));
}

void CAlarmInfoWidget::onProcessAllInfo()
{
    CModelManager::Instance()->onProcessSatusChanged(-1, true);
}

void CAlarmInfoWidget::onItemDoubleClicked(const QModelIndex& index)
{
    if (index.column() == AlarmColumn::Status)
        CModelManager::Instance()->onProcessSatusChanged(index.row(), !index.data(ROLE_ALARM_PROCESSED).toBool());
}

void CAlarmInfoWidget::resizeEvent(QResizeEvent*)
{
    // The numbers run to five digits, and a time needs more than a sixth of a small window.
    constexpr int kNumberWidth = 64;
    const int share = std::max(m_table->width() - kNumberWidth, 0) / 10;
    m_table->setColumnWidth(AlarmColumn::Number, kNumberWidth);
    for (const int column : {AlarmColumn::Status, AlarmColumn::Type, AlarmColumn::Time, AlarmColumn::Device})
        m_table->setColumnWidth(column, 2 * share);
    m_table->setColumnWidth(AlarmColumn::Channel, share);
}
