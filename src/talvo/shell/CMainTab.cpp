#include "CMainTab.h"

#include "CMainIni.h"
#include "Form.h"

namespace {
constexpr int kFaceHeight = 75;
constexpr int kCloseButtonSize = 20;
} // namespace

CMainTab::CMainTab(QWidget* parent)
    : QWidget(parent)
    , m_face(form::make<QToolButton>("MainTapButton", this))
    , m_closeButton(form::make<QToolButton>("TabCloseButton", this))
{
    setObjectName("MainTab");
    setCursor(Qt::PointingHandCursor);

    m_face->setCheckable(true);
    m_face->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_face->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_face->setFixedHeight(kFaceHeight);
    form::fill(this, form::column({m_face}, 0), 0);

    m_closeButton->setFixedSize(kCloseButtonSize, kCloseButtonSize);
    m_closeButton->hide();

    connect(m_closeButton, &QToolButton::clicked, this, &CMainTab::onClosed);
    connect(m_face, &QToolButton::clicked, this, &CMainTab::clicked);
}

void CMainTab::setTabInfo(const sTabInfo& info, int)
{
    m_info = info;
    const int iconSize = CMainIni::_guiMainTabBarFunctionButtonIconSize;
    m_face->setText(info.title);
    m_face->setIcon(info.icon);
    m_face->setIconSize({iconSize, iconSize});
}

void CMainTab::setChecked(bool checked)
{
    m_face->setChecked(checked);
}

void CMainTab::onClosed()
{
    emit closed(m_face);
}

void CMainTab::enterEvent(QEvent* event)
{
    m_closeButton->setVisible(m_info.closable);
    QWidget::enterEvent(event);
}

void CMainTab::leaveEvent(QEvent* event)
{
    m_closeButton->hide();
    QWidget::leaveEvent(event);
}

void CMainTab::resizeEvent(QResizeEvent* event)
{
    m_closeButton->move(width() - kCloseButtonSize, -1);
    QWidget::resizeEvent(event);
}
