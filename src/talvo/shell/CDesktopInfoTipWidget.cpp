#include "CDesktopInfoTipWidget.h"

#include "CFuncWidgetManager.h"
#include "CStyleManager.h"
#include "Form.h"
#include "WindowShape.h"

#include <QMenu>
#include <QMouseEvent>
#include <QMovie>

namespace {

constexpr QSize kSize{120, 38};
constexpr int kCornerRadius = 20;
constexpr int kSideMargin = 6;

// The count's font, as much smaller as a long number needs.
QFont fontToFit(const QString& text, int width)
{
    QFont font("Arial", 28, QFont::Bold);
    while (font.pointSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPointSize(font.pointSize() - 1);
    return font;
}

} // namespace

CDesktopInfoTipWidget::CDesktopInfoTipWidget(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_movie(new QMovie(CStyleManager::path("/image/alarmtip.gif"), {}, this))
    , m_countLabel(form::make<QLabel>("DesktopInfoLabel"))
{
    setObjectName("DesktopInfoTipWidget");
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowOpacity(0.85);
    setToolTip(tr("Double click to see the messages"));

    m_movie->jumpToFrame(0);
    const QSize frame = m_movie->currentPixmap().size();
    auto* picture = form::make<QLabel>("DesktopInfoForwordMovie");
    picture->setFixedSize(frame);
    picture->setMovie(m_movie);
    m_countLabel->setAlignment(Qt::AlignCenter);
    m_countWidth = kSize.width() - frame.width() - 2 * kSideMargin;

    form::fill(this, form::row({picture, form::grow(m_countLabel)}, 0), QMargins(kSideMargin, 0, kSideMargin, 0));
    setFixedSize(kSize.width(), frame.isEmpty() ? kSize.height() : frame.height());
    showCount(0);

    const CFuncWidgetManager* pages = CFuncWidgetManager::Instance();
    connect(this, &CDesktopInfoTipWidget::setActionText, pages, &CFuncWidgetManager::onSetActionText);
    connect(pages, &CFuncWidgetManager::setAlarmTipWidget, this, &CDesktopInfoTipWidget::onSetAlarmTipWidget);
}

void CDesktopInfoTipWidget::onUpdateUnprocessedInfoNum(int, int unprocessed)
{
    showCount(std::max(0, unprocessed));
}

void CDesktopInfoTipWidget::showCount(int count)
{
    const QString text = QString::number(count);
    const QString colour = count > 0 ? "color: red" : "color: black";
    if (m_countLabel->styleSheet() != colour)
        m_countLabel->setStyleSheet(colour);
    m_countLabel->setFont(fontToFit(text, m_countWidth));
    m_countLabel->setText(text);

    if (count > 0) {
        m_movie->start();
    } else {
        m_movie->stop();
        m_movie->jumpToFrame(0);
    }
}

void CDesktopInfoTipWidget::onSetAlarmTipWidget()
{
    setTipShown(!m_tipShown);
    setVisible(m_tipShown);
}

void CDesktopInfoTipWidget::setTipShown(bool shown)
{
    m_tipShown = shown;
    emit setActionText(shown ? tr("Hide alarm tip") : tr("Show alarm tip"));
}

// However the counter goes, the tray menu then offers to bring it back.
void CDesktopInfoTipWidget::closeEvent(QCloseEvent* event)
{
    setTipShown(false);
    QWidget::closeEvent(event);
}

void CDesktopInfoTipWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragPosition = event->globalPos() - frameGeometry().topLeft();
    } else if (event->button() == Qt::RightButton) {
        QMenu menu(this);
        menu.addAction(tr("Hide"), this, &CDesktopInfoTipWidget::onSetAlarmTipWidget);
        menu.exec(event->globalPos());
    }
}

void CDesktopInfoTipWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPos() - m_dragPosition);
}

void CDesktopInfoTipWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit showFunction(FW_ALARM_INFO);
}

void CDesktopInfoTipWidget::resizeEvent(QResizeEvent* event)
{
    setRoundedMask(this, kCornerRadius);
    QWidget::resizeEvent(event);
}
