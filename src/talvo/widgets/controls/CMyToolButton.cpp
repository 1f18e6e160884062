/*
 * Ties a button's checked state to the visibility of another widget, and paints the button from
 * pictures once setImage() has loaded a normal one. Until then painting is left to QToolButton.
 */
#include "CMyToolButton.h"

#include <QBitmap>
#include <QPainter>

namespace {

bool loadInto(QPixmap& picture, const QString& file, const QRect& sourceRect)
{
    // A file that fails to load gives a null copy, and the picture stays as it was.
    const QPixmap loaded = QPixmap(file).copy(sourceRect);
    if (!loaded.isNull())
        picture = loaded;
    return !loaded.isNull();
}

} // namespace

CMyToolButton::CMyToolButton(const QString& text, QWidget* parent)
    : QToolButton(parent)
{
    setObjectName("DeviceTreeTitleButton");
    setText(text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Repaints as the mouse enters and leaves, so that the hover picture follows it.
    setAttribute(Qt::WA_Hover);
    connect(this, &QToolButton::clicked, this, [this](bool checked) {
        if (m_widget)
            m_widget->setVisible(checked);
    });
}

void CMyToolButton::setWidget(QWidget* widget)
{
    m_widget = widget;
}

void CMyToolButton::setImage(const QString& normal, const QString& pressed, const QString& hover,
                             const QString& disabled, const QRect& sourceRect)
{
    if (!loadInto(m_normal, normal, sourceRect))
        return;
    loadInto(m_pressed, pressed, sourceRect);
    loadInto(m_hover, hover, sourceRect);
    loadInto(m_disabled, disabled, sourceRect);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setMask(m_normal.mask());
    update();
}

void CMyToolButton::checkStateSet()
{
    // Also runs for setChecked() from code, where clicked() is not emitted.
    QToolButton::checkStateSet();
    if (m_widget)
        m_widget->setVisible(isChecked());
}

const QPixmap& CMyToolButton::currentPicture() const
{
    // The first state that applies and has a picture wins, so a checked button under the mouse
    // shows the hover picture.
    const std::pair<bool, const QPixmap*> states[] = {
        {!isEnabled(), &m_disabled},
        {isDown(), &m_pressed},
        {underMouse(), &m_hover},
        {isChecked(), &m_pressed},
    };
    for (const auto& [applies, picture] : states) {
        if (applies && !picture->isNull())
            return *picture;
    }
    return m_normal;
}

void CMyToolButton::paintEvent(QPaintEvent* event)
{
    if (m_normal.isNull()) {
        QToolButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // The pixmap acts as a brush, so it repeats where the button is larger. The margins shift the
    // text alone.
    painter.fillRect(rect(), currentPicture());
    painter.translate(contentsMargins().left(), contentsMargins().top());
    painter.drawText(rect().translated(iconSize().width() + 10, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
}
