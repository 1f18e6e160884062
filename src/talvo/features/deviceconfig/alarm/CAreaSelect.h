#pragma once

#include "CBoxDialog.h"

#include <array>
#include <cstdint>

class Bindings;
class RegionGrid;

// The motion region of a channel, cell by cell over a fresh picture of it. The grid is the page's, bound to its record;
// Cancel puts the cells back as they were when the dialog opened.
class CAreaSelect : public CBoxDialog {
    Q_OBJECT

public:
    explicit CAreaSelect(RegionGrid* grid, QWidget* parent = nullptr);

    RegionGrid* grid() const { return m_grid; }
    // Opens over the picture, modal to the page.
    void openOver(const QString& picturePath);

public slots:
    void reject() override;

protected:
    // The dialog follows the pointer only along its top strip, so that a drag over the grid's edge never moves it.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void onSelectAll();

    RegionGrid* m_grid;
    std::array<std::uint32_t, 32> m_opened{};
};
