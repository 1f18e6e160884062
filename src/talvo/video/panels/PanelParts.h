// What the floating tool windows of the live view have in common.
#pragma once

class QComboBox;
class QString;
class QVBoxLayout;
class QWidget;

// Gives the panel a column as its layout, headed by a title bar whose close button hides the panel.
QVBoxLayout* createPanelColumn(QWidget* panel, const QString& title);
void centreOnPrimaryScreen(QWidget* panel);
// A box of the numbers from 1 to last.
QComboBox* createNumberBox(int last, QWidget* parent);
