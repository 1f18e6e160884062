/*
 * Carries out the three button actions on the target and hides the minimise button from the start.
 */
#include "CDialogTitle.h"

#include "WindowShape.h"

#include <QToolButton>

CDialogTitle::CDialogTitle(QWidget* parent)
    : CTitleBar(parent)
{
    minButton()->hide();
    if (parent)
        guardPositionWhenShown(parent);
}

void CDialogTitle::initUI(const QString& skinDir)
{
    CTitleBar::initUI(skinDir);
    setTextAlignment(Qt::AlignCenter);
}

void CDialogTitle::onMinimal()
{
    if (target())
        target()->showMinimized();
}

void CDialogTitle::onMaxNormal(bool)
{
    toggleMaximized(tr("Max"), tr("Normal"));
}

void CDialogTitle::onClose()
{
    if (target())
        target()->hide();
    // Sent last, so a receiver finds the target already hidden.
    emit closed();
}
