#include "CBoxDialog.h"

#include "CMainIni.h"
#include "CStyleManager.h"
#include "Form.h"
#include "WindowShape.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace {
constexpr int kGradientRun = 65;
constexpr qreal kStripOpacity = 0.6;
constexpr int kCloseButtonSize = 20;
constexpr int kCloseButtonInset = 25;

// What the screen that the dialog opens on leaves free: the one under it once it was placed, else that of the window
// it opens over.
QRect roomOnScreen(const QWidget& dialog)
{
    const QScreen* screen =
        dialog.testAttribute(Qt::WA_Moved) ? QGuiApplication::screenAt(dialog.geometry().center()) : nullptr;
    if (!screen && dialog.parentWidget())
        screen = dialog.parentWidget()->window()->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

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
    if (visible && !isVisible()) {
        iniDlg();
        holdToScreen();
    }
    QDialog::setVisible(visible);
}

void CBoxDialog::holdToScreen()
{
    const QRect room = roomOnScreen(*this);
    if (room.isEmpty())
        return;
    if (layout())
        layout()->activate(); // the least size of the form as iniDlg() left it
    if (!testAttribute(Qt::WA_Resized)) {
        adjustSize();
        setAttribute(Qt::WA_Resized, false); // as Qt's own fitting leaves it: a dialog reused is fitted anew
    }
    if (width() <= room.width() && height() <= room.height())
        return;

    putFormInScrollArea();
    if (layout())
        layout()->activate();
    setMinimumSize(minimumSize().boundedTo(room.size()));
    resize(size().boundedTo(room.size()));
    // One that was placed is brought within the screen; one that nobody placed is put there by Qt as it is shown.
    if (testAttribute(Qt::WA_Moved))
        move(std::clamp(x(), room.left(), room.right() + 1 - width()),
             std::clamp(y(), room.top(), room.bottom() + 1 - height()));
}

// The dialog's layout goes into the scroll area whole, but for its last row when it lies at the foot of a column:
// that is where the form helpers put the buttons.
void CBoxDialog::putFormInScrollArea()
{
    QLayout* whole = layout();
    if (!whole || m_scrollArea)
        return;
    const QMargins margins = whole->contentsMargins();
    auto* form = new QWidget;
    form->setLayout(whole); // takes it, and the widgets in it, from the dialog

    QLayout* buttons = nullptr;
    if (auto* column = qobject_cast<QBoxLayout*>(whole); column && column->direction() == QBoxLayout::TopToBottom
                                                         && column->count() > 1
                                                         && column->itemAt(column->count() - 1)->layout()) {
        QLayoutItem* last = column->takeAt(column->count() - 1);
        buttons = last->layout();
        buttons->setParent(nullptr);
        buttons->setContentsMargins(margins.left(), 0, margins.right(), 0);
        whole->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
    }

    m_scrollArea = new QScrollArea;
    m_scrollArea->setObjectName("BoxDialogForm");
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    // Else it is the dialog's first stop, and takes the focus that its first field had when the dialog opened.
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setWidget(form);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, buttons ? margins.bottom() : 0);
    top->setSpacing(whole->spacing());
    top->addWidget(m_scrollArea, 1);
    if (buttons)
        top->addLayout(buttons);
}
