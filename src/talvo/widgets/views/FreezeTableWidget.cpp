#include "FreezeTableWidget.h"

#include "Form.h"

#include <QHeaderView>
#include <QScrollBar>

FreezeTableWidget::FreezeTableWidget(QWidget* parent, QAbstractItemModel*, bool)
    : QTableView(parent)
{
}

void FreezeTableWidget::init(QAbstractItemModel* model, bool frozen)
{
    setModel(model);
    form::nameScrollBars(this);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    if (!frozen || !model)
        return;

    if (!m_frozen)
        createFrozenView();
    m_frozen->setModel(model);
    m_frozen->setSelectionModel(selectionModel());
    for (int column = 1; column < model->columnCount(); ++column)
        m_frozen->hideColumn(column);
    m_frozen->setColumnWidth(0, columnWidth(0));
    m_frozen->show();
    updateFrozenTableGeometry();
    connect(model, &QAbstractItemModel::rowsInserted, this, &FreezeTableWidget::updateRowHeight, Qt::UniqueConnection);
}

void FreezeTableWidget::createFrozenView()
{
    m_frozen = form::make<QTableView>("TableFrozen", this);
    m_frozen->setFocusPolicy(Qt::NoFocus);
    m_frozen->verticalHeader()->hide();
    m_frozen->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_frozen->setSelectionMode(SingleSelection);
    m_frozen->setSelectionBehavior(SelectRows);
    m_frozen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_frozen->setVerticalScrollMode(ScrollPerPixel);
    viewport()->stackUnder(m_frozen);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &FreezeTableWidget::updateSectionWidth);
    connect(verticalHeader(), &QHeaderView::sectionResized, this, &FreezeTableWidget::updateSectionHeight);
    connect(m_frozen->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_frozen->verticalScrollBar(), &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { m_frozen->sortByColumn(column, horizontalHeader()->sortIndicatorOrder()); });
}

void FreezeTableWidget::updateFrozenTableGeometry()
{
    if (!m_frozen || !model())
        return;
    for (int row = 0; row < model()->rowCount(); ++row)
        m_frozen->setRowHeight(row, rowHeight(row));
    m_frozen->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), columnWidth(0),
                          viewport()->height() + horizontalHeader()->height());
}

void FreezeTableWidget::updateSectionWidth(int logicalIndex, int, int newSize)
{
    if (!m_frozen || logicalIndex != 0)
        return;
    m_frozen->setColumnWidth(0, newSize);
    updateFrozenTableGeometry();
}

void FreezeTableWidget::updateSectionHeight(int logicalIndex, int, int newSize)
{
    if (m_frozen)
        m_frozen->setRowHeight(logicalIndex, newSize);
}

void FreezeTableWidget::updateRowHeight(const QModelIndex&, int, int)
{
    updateFrozenTableGeometry();
}

void FreezeTableWidget::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (index.column() > 0)
        QTableView::scrollTo(index, hint);
}

QModelIndex FreezeTableWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(action, modifiers);
    if (m_frozen && action == MoveLeft && current.column() > 0) {
        const int covered = m_frozen->columnWidth(0) - visualRect(current).left();
        if (covered > 0)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - covered);
    }
    return current;
}

void FreezeTableWidget::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    updateFrozenTableGeometry();
}

void FreezeTableWidget::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    updateFrozenTableGeometry();
}
