#include "CFancyDialog.h"

#include "CStyleManager.h"
#include "WindowShape.h"

#include <QPainter>

namespace {
constexpr int kBandHeight = 55;
constexpr int kCornerRadius = 15;
constexpr QSize kSmallestWindow(400, 300);
} // namespace

CWindow::CWindow(QWidget* parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setContentsMargins(6, 38, 6, 6);
}

void CWindow::paintEvent(QPaintEvent*)
{
    const QRect band(0, 0, width(), kBandHeight);
    QLinearGradient gradient(0, 0, 0, kBandHeight);
    gradient.setColorAt(0, CStyleManager::color(SkinColor::TitleBackBegin));
    gradient.setColorAt(1, CStyleManager::color(SkinColor::TitleBackEnd));

    QPainter painter(this);
    painter.fillRect(rect(), CStyleManager::color(SkinColor::LoginBack));
    painter.fillRect(band, gradient);
    painter.setOpacity(0.6);
    painter.fillRect(1, kBandHeight, width(), 3, CStyleManager::color(SkinColor::Border));
    painter.setOpacity(1);

    painter.setFont(QFont(font().family(), 15, QFont::Bold));
    painter.setPen(QColor(57, 57, 57));
    painter.drawText(band, Qt::AlignCenter, windowTitle());
}

void CWindow::resizeEvent(QResizeEvent*)
{
    setRoundedMask(this, kCornerRadius);
}

CFancyDialog::CFancyDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_window(new CWindow(this))
{
    setWindowOpacity(0.5);
    m_window->setMinimumSize(kSmallestWindow);
    m_window->resize(kSmallestWindow);
    resize(kSmallestWindow);
}

void CFancyDialog::hideEvent(QHideEvent*)
{
    m_window->hide();
}

void CFancyDialog::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), Qt::darkGray);
}

void CFancyDialog::resizeEvent(QResizeEvent*)
{
    centreOn(m_window, geometry());
}

void CFancyDialog::showEvent(QShowEvent*)
{
    m_window->show();
}
