#pragma once

class QSlider;
class QToolButton;
class QWidget;

// The pan and zoom controls in the corner of the map view.
struct Ui_ContralPanel {
    void setupUi(QWidget* panel);

    QToolButton* up = nullptr;
    QToolButton* left = nullptr;
    QToolButton* right = nullptr;
    QToolButton* down = nullptr;
    QToolButton* larger = nullptr;
    QToolButton* smaller = nullptr;
    QSlider* slider = nullptr;
};
