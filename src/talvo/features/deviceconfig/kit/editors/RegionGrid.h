#pragma once

#include "Bindings.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>

// Cells over a snapshot of a channel, at most 32 x 32, held as the motion record holds them: bit c of word r is the
// cell in row r, column c. A press on a cell sets it, or clears it when it was set, and dragging does the same to
// every cell of the rectangle from the pressed one to the one under the pointer. Bits outside the grid go back as they
// came.
//
//     m_region = new RegionGrid("MotionRegion");
//     m_region->bind(bindings(), record().motionBlock.region);
//     m_region->setGrid(record().gridRows, record().gridCols); // before show()
//     m_region->setPicture(QImage(path));
class RegionGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxCells = 32;
    using Rows = std::uint32_t[kMaxCells];

    // What a drag does to the cells of its rectangle.
    enum class Drag {
        LikeThePress, // what the press did to its cell
        ByDirection,  // set when it goes down and to the right of the pressed cell, else clear; the pointer must
                      // travel more than a cell's width or height from where it was last handled to count
    };

    explicit RegionGrid(const QString& objectName, QWidget* parent = nullptr);

    template <class Region>
    Binding& bind(Bindings& bindings, Region&& region)
    {
        static_assert(std::is_same_v<editors::FieldType<Region>, Rows>);
        return add(bindings, editors::bytesField(editors::locator(std::forward<Region>(region))));
    }

    // A size outside 1 to 32 leaves no grid: nothing is drawn or edited.
    void setGrid(int rows, int columns);
    bool hasGrid() const { return m_rows > 0; }
    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    void setPicture(const QImage& picture);
    void setDrag(Drag drag) { m_drag = drag; }

    bool cell(int row, int column) const;
    void setCell(int row, int column, bool on);
    // Every cell of the grid set, or cleared.
    void fill(bool on);
    const std::array<std::uint32_t, kMaxCells>& bits() const { return m_bits; }

    QSize sizeHint() const override;

signals:
    void edited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Binding& add(Bindings& bindings, Binding::End region);
    QRect cellRect(int row, int column) const;
    // The cell under the point, or (-1, -1).
    QPoint cellAt(const QPoint& point) const;

    int m_rows = 0;
    int m_columns = 0;
    std::array<std::uint32_t, kMaxCells> m_bits{};
    QImage m_picture;
    QPoint m_pressed{-1, -1};
    QPoint m_lastStep;      // where the press or the last handled drag step was
    bool m_painting = true; // what the press set its cell to
    Drag m_drag = Drag::LikeThePress;
};
