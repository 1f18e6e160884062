/*
 * Sets up a checkable tool button 9 pixels thick that stretches along its panel; any direction but
 * Qt::RightArrow gives the level form.
 */
#include "PanelToggle.h"

#include "CStyleManager.h"

namespace {
constexpr int kThickness = 9;
constexpr int kArrowLength = 192;
} // namespace

PanelToggle::PanelToggle(Qt::ArrowType unchecked, QWidget* parent)
    : QToolButton(parent)
{
    const bool upright = unchecked == Qt::RightArrow;
    QIcon arrows = CStyleManager::icon(upright ? "/icons/PanelRightArrow.png" : "/icons/PanelUpArrow.png");
    // Qt swaps to this picture in the checked state, so no slot has to follow the toggling.
    arrows.addFile(CStyleManager::path(upright ? "/icons/PanelLeftArrow.png" : "/icons/PanelDownArrow.png"), {},
                   QIcon::Normal, QIcon::On);

    setObjectName("ToggleButton");
    setCheckable(true);
    setToolTip(tr("Toggle"));
    setIcon(arrows);
    if (upright) {
        // Only the thickness is fixed; the layout decides the length.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        setFixedWidth(kThickness);
        setIconSize({kThickness, kArrowLength});
    } else {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setFixedHeight(kThickness);
        setIconSize({kArrowLength, kThickness});
    }
}
