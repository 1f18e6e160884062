/*
 * Draws a grid of on/off cells over a picture and lets the mouse change them. Presses and drags
 * are turned into cells by cellAt() and end in setCell(), which flips the bit, repaints that one
 * cell and emits edited(), on which the bindings refresh. Loading through the binding replaces all
 * bits at once and emits nothing.
 */
#include "RegionGrid.h"

#include "CStyleManager.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>

RegionGrid::RegionGrid(const QString& objectName, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_StyledBackground);
    setMinimumSize(176, 144);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void RegionGrid::setGrid(int rows, int columns)
{
    // One bad dimension zeroes both, so hasGrid() can test the rows alone, and the divisions by
    // m_rows and m_columns are guarded by it.
    const bool valid = rows >= 1 && rows <= kMaxCells && columns >= 1 && columns <= kMaxCells;
    m_rows = valid ? rows : 0;
    m_columns = valid ? columns : 0;
    update();
}

void RegionGrid::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

bool RegionGrid::cell(int row, int column) const
{
    return row >= 0 && row < m_rows && column >= 0 && column < m_columns && (m_bits[row] >> column & 1U) != 0;
}

void RegionGrid::setCell(int row, int column, bool on)
{
    // An unchanged cell returns early, so dragging over cells already in the wanted state emits no
    // edited().
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns || cell(row, column) == on)
        return;
    // The bit is known to differ from the wanted state here, so flipping it is enough.
    m_bits[row] ^= 1U << column;
    update(cellRect(row, column));
    emit edited();
}

void RegionGrid::fill(bool on)
{
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column)
            setCell(row, column, on);
    }
}

QSize RegionGrid::sizeHint() const
{
    return {352, 288};
}

QRect RegionGrid::cellRect(int row, int column) const
{
    const int left = width() * column / m_columns;
    const int top = height() * row / m_rows;
    // Each cell ends one pixel before the next begins, and rounding spreads the remainder: 100
    // pixels in 3 columns give 0-32, 33-65 and 66-99.
    return QRect(QPoint(left, top), QPoint(width() * (column + 1) / m_columns - 1, height() * (row + 1) / m_rows - 1));
}

QPoint RegionGrid::cellAt(const QPoint& point) const
{
    if (!hasGrid() || !rect().contains(point))
        return {-1, -1};
    return {point.x() * m_columns / width(), point.y() * m_rows / height()};
}

void RegionGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.isNull())
        painter.fillRect(rect(), palette().color(QPalette::Base));
    else
        painter.drawImage(rect(), m_picture);
    if (!hasGrid())
        return;

    QColor fillColour = CStyleManager::color(SkinColor::MotionDetectAreaBack);
    if (!isEnabled())
        fillColour.setAlpha(110);
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            if (cell(row, column))
                painter.fillRect(cellRect(row, column), fillColour);
        }
    }
    painter.setPen(QColor(255, 255, 255, isEnabled() ? 255 : 120));
    for (int column = 0; column <= m_columns; ++column) {
        // The closing line would fall at width(), one pixel outside the widget, so it is pulled
        // in.
        const int x = std::min(width() * column / m_columns, width() - 1);
        painter.drawLine(x, 0, x, height() - 1);
    }
    for (int row = 0; row <= m_rows; ++row) {
        const int y = std::min(height() * row / m_rows, height() - 1);
        painter.drawLine(0, y, width() - 1, y);
    }
}

void RegionGrid::mousePressEvent(QMouseEvent* event)
{
    // Points hold the column in x and the row in y, the reverse of the order that cell() and
    // setCell() take. A press off the grid leaves (-1, -1), which stops the drag after it.
    m_pressed = cellAt(event->pos());
    m_lastStep = event->pos();
    if (event->button() != Qt::LeftButton || m_pressed.x() < 0)
        return;
    m_painting = !cell(m_pressed.y(), m_pressed.x());
    setCell(m_pressed.y(), m_pressed.x(), m_painting);
}

void RegionGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !hasGrid())
        return;
    if (m_drag == Drag::ByDirection) {
        const QPoint travel = event->pos() - m_lastStep;
        // With 352 pixels and 22 columns, a horizontal travel of up to 16 pixels is ignored unless
        // the vertical one is large enough.
        if (std::abs(travel.x()) <= width() / m_columns && std::abs(travel.y()) <= height() / m_rows)
            return;
        m_lastStep = event->pos();
    }
    const QPoint at = cellAt(event->pos());
    if (m_pressed.x() < 0 || at.x() < 0)
        return;
    // Both comparisons are strict, so a drag that stays in the pressed row or column clears.
    const bool on = m_drag == Drag::ByDirection ? at.y() > m_pressed.y() && at.x() > m_pressed.x() : m_painting;
    // Cells left behind when the rectangle shrinks keep what they were given.
    for (int row = std::min(at.y(), m_pressed.y()); row <= std::max(at.y(), m_pressed.y()); ++row) {
        for (int column = std::min(at.x(), m_pressed.x()); column <= std::max(at.x(), m_pressed.x()); ++column)
            setCell(row, column, on);
    }
}

Binding& RegionGrid::add(Bindings& bindings, Binding::End region)
{
    Binding::End control{
        [this] { return QVariant(QByteArray(reinterpret_cast<const char*>(m_bits.data()), sizeof(Rows))); },
        [this](const QVariant& value) {
            // Input shorter than the 32 words leaves the remaining rows clear; longer input is
            // cut.
            m_bits.fill(0);
            const QByteArray bytes = value.toByteArray();
            std::memcpy(m_bits.data(), bytes.constData(), std::min<std::size_t>(bytes.size(), sizeof(Rows)));
            update();
        }};
    connect(this, &RegionGrid::edited, &bindings, &Bindings::updateEnabled);
    return bindings.add(this, std::move(control), std::move(region));
}
