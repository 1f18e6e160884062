/*
 * Lays out the pan and zoom controls at fixed pixel positions: four arrows in a cross, and below
 * them a vertical slider between its two zoom buttons.
 */
#include "Ui_ContralPanel.h"

#include "Form.h"

#include <QSlider>

void Ui_ContralPanel::setupUi(QWidget* panel)
{
    panel->setObjectName("ContralPanel");
    panel->setFixedSize(56, 218);

    const auto button = [panel](const QString& name, const QString& picture, int x, int y) {
        auto* made = form::make<QToolButton>(name, panel);
        made->setGeometry(x, y, 16, 16);
        made->setIcon(QIcon(picture));
        // A click here leaves the keyboard focus where it was.
        made->setFocusPolicy(Qt::NoFocus);
        return made;
    };
    up = button("up", ":/images/up.png", 20, 0);
    left = button("left", ":/images/left.png", 10, 20);
    right = button("right", ":/images/right.png", 30, 20);
    down = button("down", ":/images/down.png", 20, 40);

    slider = form::make<QSlider>("slider", Qt::Vertical, panel);
    // Fills the gap between the zoom buttons: the upper one ends at 59 + 16 = 75, the lower one
    // starts at 75 + 125 = 200.
    slider->setGeometry(18, 75, 20, 125);
    slider->setFocusPolicy(Qt::NoFocus);

    larger = button("larger", ":/images/larger.png", 20, 59);
    smaller = button("smaller", ":/images/smaller.png", 20, 200);
}
