/*
 * Fills one row with square buttons whose pictures come from the current style's folder. Clicks
 * leave as changeWindowMode or triggerFunction, and the panel does not remember whether a tour
 * runs: that comes in through onUpdateTourStatus.
 */
#include "CVToolBtnPanel.h"

#include "CStyleManager.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace {

// Both states come from one name: "split4" gives split4_normal.png, and split4_press.png under the
// pointer or while pressed.
void setPicture(QToolButton* button, const QString& picture)
{
    button->setStyleSheet(
        QStringLiteral("QToolButton{border:0px;background:transparent;border-image:url(\"%1_normal.png\")}"
                       "QToolButton:hover,QToolButton:pressed{border-image:url(\"%1_press.png\")}")
            .arg(CStyleManager::styleDir() + "/buttons/" + picture));
}

} // namespace

CVToolBtnPanel::CVToolBtnPanel(const QList<int>& modes, QWidget* parent, Buttons buttons)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
{
    setObjectName("VToolBtnPanel");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_row->setContentsMargins(0, 4, 0, 4);
    m_row->setSpacing(10);

    for (const int mode : modes) {
        QToolButton* button =
            addButton(QStringLiteral("split%1").arg(mode), QStringLiteral("%1 %2").arg(mode).arg(tr("Split")));
        connect(button, &QToolButton::clicked, this, [this, mode] { emit changeWindowMode(mode); });
    }
    if (buttons == WithFunctions) {
        m_row->addSpacing(80);
        connect(addButton("SaveView", tr("Save View")), &QToolButton::clicked, this,
                [this] { emit triggerFunction(SaveView); });
        // Kept because its picture changes later; with SplitsOnly it stays null, which
        // onUpdateTourStatus checks for.
        m_tourButton = addButton("StartTour", tr("Tour"));
        connect(m_tourButton, &QToolButton::clicked, this, [this] { emit triggerFunction(Tour); });
    }
    m_row->addStretch();
}

// Only the picture changes. A click emits Tour in either state, so the receiver has to decide
// between starting and stopping.
void CVToolBtnPanel::onUpdateTourStatus(bool touring)
{
    if (m_tourButton)
        setPicture(m_tourButton, touring ? "StopTour" : "StartTour");
}

QToolButton* CVToolBtnPanel::addButton(const QString& picture, const QString& toolTip)
{
    auto* button = new QToolButton(this);
    button->setObjectName("VToolBtn");
    button->setFixedSize(36, 36);
    button->setToolTip(toolTip);
    setPicture(button, picture);
    m_row->addWidget(button);
    return button;
}
