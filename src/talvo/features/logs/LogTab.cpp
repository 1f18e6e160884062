#include "LogTab.h"

#include "DateTimeField.h"
#include "FancyMessageBox.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <numeric>

namespace {

constexpr int kNumberWidth = 56;
constexpr int kTimeShare = 4;

QDateTimeEdit* todayAt(const QString& name, QTime time, int width)
{
    auto* edit = form::make<DateTimeField>(name, QDateTime(QDate::currentDate(), time));
    edit->setDisplayFormat("yyyy-MM-dd hh:mm:ss");
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setFixedWidth(width);
    return edit;
}

// From the fields themselves: a device's clock need not fit this computer's time zone.
QString timeText(const tagHalden_LogInfo& record)
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", record.year, record.month, record.day, record.hour,
                             record.minute, record.second);
}

} // namespace

LogTab::LogTab(QWidget* parent)
    : QWidget(parent)
    , m_begin(todayAt("beginTime", QTime(0, 0), kFieldWidth))
    , m_end(todayAt("endTime", QTime(23, 59, 59), kFieldWidth))
    , m_previous(form::button(tr("Previous Page"), "EnableToolButton"))
    , m_next(form::button(tr("Next Page"), "EnableToolButton"))
    , m_model(new QStandardItemModel(this))
    , m_table(new QTableView)
{
    m_table->setModel(m_model);
    form::setUpTable(m_table);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_next->setMinimumWidth(m_previous->minimumWidth());
    enablePaging(false, false);

    connect(m_begin, &QDateTimeEdit::dateTimeChanged, this, &LogTab::spanChanged);
    connect(m_end, &QDateTimeEdit::dateTimeChanged, this, &LogTab::spanChanged);
    connect(m_previous, &QToolButton::clicked, this, [this] { showPage(LogPage::Previous); });
    connect(m_next, &QToolButton::clicked, this, [this] { showPage(LogPage::Next); });
}

void LogTab::setUp(const QString& beginLabel, const QString& endLabel, form::Items filters, std::vector<Column> columns)
{
    m_columns = std::move(columns);
    m_columns.insert(m_columns.begin(), {{tr("No."), 0}, {tr("Time"), kTimeShare}});
    QStringList titles;
    for (const Column& column : m_columns)
        titles << column.title;
    m_model->setHorizontalHeaderLabels(titles);

    QToolButton* search = form::primaryButton(tr("Search"), "CommonToolButton");
    search->setMinimumSize(search->minimumSize().expandedTo({100, 40}));
    connect(search, &QToolButton::clicked, this, &LogTab::onSearch);

    using namespace form;
    fill(this, column(
                   {
                       row({grid({{beginLabel, m_begin, endLabel, m_end}, filters}), search, stretch}, kMargin),
                       m_table,
                       row({stretch, m_previous, m_next, stretch}),
                   },
                   kMargin));
}

QDateTime LogTab::begin() const
{
    return m_begin->dateTime();
}

QDateTime LogTab::end() const
{
    return m_end->dateTime();
}

void LogTab::onSearch()
{
    if (begin() >= end())
        FancyMessageBox::showMessage(tr("Begin time more than end time"));
    else
        showPage(LogPage::First);
}

void LogTab::showPage(int direction)
{
    onClearLogInfo();
    query(direction);
}

void LogTab::appendRow(const tagHalden_LogInfo& record, const QStringList& cells)
{
    QList<QStandardItem*> row;
    for (const QString& text : QStringList{QString::number(m_model->rowCount() + 1), timeText(record)} + cells) {
        row << new QStandardItem(text);
        row.back()->setTextAlignment(Qt::AlignCenter);
    }
    m_model->appendRow(row);
}

void LogTab::onClearLogInfo()
{
    m_model->setRowCount(0);
}

void LogTab::enablePaging(bool previous, bool next)
{
    m_previous->setEnabled(previous);
    m_next->setEnabled(next);
}

void LogTab::resizeEvent(QResizeEvent*)
{
    constexpr int kScrollBarRoom = 20;
    const int shares = std::accumulate(m_columns.begin(), m_columns.end(), 0,
                                       [](int sum, const Column& column) { return sum + column.share; });
    const int room = std::max(m_table->width() - kNumberWidth - kScrollBarRoom, 0);
    m_table->setColumnWidth(0, kNumberWidth);
    for (std::size_t column = 1; column < m_columns.size(); ++column)
        m_table->setColumnWidth(static_cast<int>(column), room * m_columns[column].share / shares);
}
