#include "CBoxDialog.h"

#include "CMainIni.h"
#include "CStyleManager.h"
#include "Form.h"
#include "WindowShape.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kGradientRun = 65;
constexpr int kStripHeight = 3;
constexpr qreal kStripOpacity = 0.6;
constexpr int kCloseButtonSize = 20;
constexpr int kCloseButtonInset = 25;
} // namespace

CBoxDialog::CBoxDialog(const QString& className, QWidget* parent, Options options)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_options(options)
{
    setObjectName("BoxDialog_" + className);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    guardPositionWhenShown(this);
    setContentsMargins(0, CMainIni::currentBoxDialogTitleHeight() + kStripHeight, 0, 0);

    if (options & CloseButton) {
        m_closeButton = form::iconButton("/buttons/sys_cls.png", tr("Close"), "SysClose", kCloseButtonSize);
        m_closeButton->setParent(this);
        m_closeButton->setFocusPolicy(Qt::NoFocus);
        connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);
    }
}

CBoxDialog::Frame CBoxDialog::frame() const
{
    return {CStyleManager::color(SkinColor::BoxDialogTitleBackBegin),
            CStyleManager::color(SkinColor::BoxDialogTitleBackEnd),
            CStyleManager::color(SkinColor::BoxDialogTitlePartBack),
            CStyleManager::color(SkinColor::BoxDialogTitleText),
            CMainIni::currentBoxDialogTitleHeight(),
            CMainIni::currentBoxDialogTitleTextFontSize(),
            CMainIni::currentBoxDialogTitleArcR()};
}

void CBoxDialog::mousePressEvent(QMouseEvent* event)
{
    if (m_options & Draggable)
        m_dragOffset = event->globalPos() - pos();
}

void CBoxDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton)
        m_dragOffset.reset();
}

void CBoxDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragOffset && event->buttons() != Qt::NoButton)
        move(event->globalPos() - *m_dragOffset);
}

void CBoxDialog::paintEvent(QPaintEvent*)
{
    const Frame look = frame();
    const QRect band(1, 1, width() - 2, look.titleHeight);
    QPainter painter(this);

    QLinearGradient gradient(0, 0, 0, kGradientRun);
    gradient.setColorAt(0, look.bandBegin);
    gradient.setColorAt(1, look.bandEnd);
    painter.fillRect(band, gradient);

    painter.setOpacity(kStripOpacity);
    painter.fillRect(1, look.titleHeight, band.width(), kStripHeight, look.strip);
    painter.setOpacity(1);

    QFont font;
    font.setPointSize(look.titlePointSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(look.titleText);
    painter.drawText(band, Qt::AlignCenter | Qt::TextSingleLine, windowTitle());

    // Without a system frame or a shadow, only this line sets the dialog off from the page behind it.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(CStyleManager::color(SkinColor::Border));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), look.cornerRadius, look.cornerRadius);
}

void CBoxDialog::resizeEvent(QResizeEvent* event)
{
    const Frame look = frame();
    setRoundedMask(this, look.cornerRadius);
    if (m_closeButton)
        m_closeButton->move(width() - kCloseButtonInset, (look.titleHeight - kCloseButtonSize) / 2);
    QDialog::resizeEvent(event);
}

// Not in showEvent(): a dialog that changes its size there is left believing that it stands in the corner of the
// screen, and opens its drop-down lists over there.
void CBoxDialog::setVisible(bool visible)
{
    if (visible && !isVisible())
        iniDlg();
    QDialog::setVisible(visible);
}
