#include "CAreaSelect.h"

#include "CStyleManager.h"
#include "Form.h"
#include "RegionGrid.h"
#include "SkinColor.h"

#include <QImage>
#include <QMouseEvent>

namespace {

constexpr int kMoveStrip = 45;

} // namespace

CAreaSelect::CAreaSelect(RegionGrid* grid, QWidget* parent)
    : CBoxDialog("CAreaSelect", parent, Draggable)
    , m_grid(grid)
{
    setWindowTitle(tr("Area Selection Setting"));
    setModal(true);
    setFixedSize(710, 520);
    m_grid->setDrag(RegionGrid::Drag::ByDirection);
    QToolButton* selectAll = form::button(tr("Select All"));
    selectAll->setFixedWidth(70);
    const QColor selected = CStyleManager::color(SkinColor::MotionDetectAreaBack);
    QLabel* swatch = form::label({}, "labelSelectColor");
    swatch->setFixedSize(20, 20);
    swatch->setStyleSheet(QString("QLabel{background-color:rgb(%1,%2,%3);}")
                              .arg(selected.red())
                              .arg(selected.green())
                              .arg(selected.blue()));
    QToolButton* ok = form::primaryButton(tr("OK"));
    QToolButton* cancel = form::button(tr("Cancel"));
    m_grid->setMinimumSize(640, 400);
    form::fill(this,
               form::column({form::grow(m_grid), form::row({selectAll, swatch, form::label(tr("Select"), "labelSelect"),
                                                            form::stretch, ok, cancel})}),
               QMargins(10, 10, 10, 10));

    connect(selectAll, &QToolButton::clicked, this, &CAreaSelect::onSelectAll);
    connect(ok, &QToolButton::clicked, this, &CAreaSelect::accept);
    connect(cancel, &QToolButton::clicked, this, &CAreaSelect::reject);
}

void CAreaSelect::openOver(const QString& picturePath)
{
    m_grid->setPicture(QImage(picturePath));
    std::copy(m_grid->bits().begin(), m_grid->bits().end(), m_opened.begin());
    open();
}

void CAreaSelect::onSelectAll()
{
    m_grid->fill(true);
}

void CAreaSelect::mouseMoveEvent(QMouseEvent* event)
{
    if (event->globalPos().y() - frameGeometry().top() < kMoveStrip)
        CBoxDialog::mouseMoveEvent(event);
}

void CAreaSelect::reject()
{
    for (int row = 0; row < m_grid->rowCount(); ++row)
        for (int column = 0; column < m_grid->columnCount(); ++column)
            m_grid->setCell(row, column, (m_opened[row] >> column) & 1U);
    CBoxDialog::reject();
}
