/*
 * Draws the card of one tour project: a caption with a close button above a larger button painted
 * as a sketch of the split. init() fills the card and can be called again when the project
 * changes. Clicks change nothing here; they go out as signals with the id that init() stored.
 */
#include "CTourNodeWidget.h"

#include "CStyleManager.h"
#include "FixedText.h"
#include "Form.h"
#include "SplitLayout.h"
#include "records/client/LiveRecords.h"

#include <QPainter>
#include <QTextDocument>

namespace {

constexpr QSize kCardSize(150, 135);
constexpr int kHeadHeight = 20;

} // namespace

CTourNodeWnd::CTourNodeWnd(QWidget* parent)
    : QToolButton(parent)
{
    setObjectName("TourNodeWnd");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::PointingHandCursor);
}

void CTourNodeWnd::setWindowMode(int count)
{
    // Bounded so that a count out of range in a record still gives a split that can be drawn.
    m_windowCount = qBound(1, count, kWindowsPerPage);
    update();
}

void CTourNodeWnd::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class opens its own, since a widget
        // can have only one active painter.
        QPainter painter(this);
        painter.fillRect(rect(), CStyleManager::color(SkinRole::Raised));
        painter.setPen(CStyleManager::color(SkinRole::LineStrong));
        // A rectangle filling the enlarged area has its edges at -1 and at the widget's width and
        // height, all out of sight, so only the lines between panes show.
        for (const QRect& pane : splitRects(m_windowCount, rect().adjusted(-1, -1, 0, 0)))
            painter.drawRect(pane);
    }
    QToolButton::paintEvent(event);
}

CTourNodeWidget::CTourNodeWidget(QWidget* parent)
    : QWidget(parent)
    , m_name(form::label({}))
    , m_preview(new CTourNodeWnd(this))
{
    setFixedSize(kCardSize);
    m_name->setTextFormat(Qt::PlainText);
    QToolButton* close = form::iconButton("/buttons/sys_cls.png", {}, "TabCloseButton", kHeadHeight);
    form::fill(this, form::column({form::row({form::grow(m_name), close}, 0), m_preview}, 0), 0);

    connect(close, &QToolButton::clicked, this, &CTourNodeWidget::onClose);
    connect(m_preview, &QToolButton::clicked, this, &CTourNodeWidget::onEdit);
}

void CTourNodeWidget::init(const tagHalden_ProjectInfo& project)
{
    m_projectId = project.projectId;
    m_preview->setWindowMode(project.windowCount);

    const QString caption =
        QStringLiteral("%1--%2 %3 %4")
            .arg(FixedText::read(project.projectName), tr("Stay"), QString::number(project.stayTime), tr("S"));
    // The room comes from the fixed card size, as the label may not be laid out yet: 150 less 20
    // for the close button leaves 130 pixels.
    m_name->setText(m_name->fontMetrics().elidedText(caption, Qt::ElideMiddle, width() - kHeadHeight));
    // Tool tips detect rich text by themselves, so the full caption is escaped first.
    setToolTip(Qt::convertFromPlainText(caption, Qt::WhiteSpaceNormal));
}
