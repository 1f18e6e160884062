/*
 * Stateless functions build the shared pieces of a tool window; the widgets created belong to the
 * panel or parent passed in.
 */
#include "PanelParts.h"

#include "CDialogTitle.h"
#include "CStyleManager.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>

QVBoxLayout* createPanelColumn(QWidget* panel, const QString& title)
{
    auto* titleBar = new CDialogTitle(panel);
    titleBar->setSimpleEnable(true);
    titleBar->setTextColor(CStyleManager::titleTextColor());
    titleBar->initUI(CStyleManager::styleDir());
    titleBar->hideMaxNormal();
    titleBar->setFixedHeight(20);
    titleBar->setTitle(title);

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    // Keeps the panel at its layout's size hint, so it cannot be resized by hand.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(titleBar);
    return column;
}

void centreOnPrimaryScreen(QWidget* panel)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // In an area 1920 wide from 0, a 300 wide panel goes to x = 810; one wider than the area
    // starts at its left edge.
    panel->move(qMax(screen.left(), (screen.width() - panel->width()) / 2),
                qMax(screen.top(), (screen.height() - panel->height()) / 2));
}

QComboBox* createNumberBox(int last, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    for (int number = 1; number <= last; ++number)
        box->addItem(QString::number(number));
    return box;
}
