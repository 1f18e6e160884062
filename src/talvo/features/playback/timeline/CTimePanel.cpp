#include "CTimePanel.h"

#include "CStyleManager.h"
#include "CTimeAxle.h"
#include "CTimePanelItem.h"
#include "Form.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>

namespace {

enum Column { LabelColumn, BarsColumn, ColumnCount };

constexpr int kFirstRows = 4;
constexpr int kLabelWidth = 190;
constexpr int kLeastDrag = 5;
constexpr int kWheelUnitsPerDegree = 8;

// Follows the pointer across all rows.
class HoverLine : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(CStyleManager::color(SkinRole::Text), 1, Qt::DashDotLine));
        painter.drawLine(0, 0, 0, height());
    }
};

} // namespace

CTimePanel::CTimePanel(QWidget* parent)
    : QFrame(parent)
    , m_axle(new CTimeAxle(this))
    , m_list(form::make<QTreeWidget>("TimeLinePanel", this))
    , m_hoverLine(new HoverLine(this))
{
    setObjectName("TimePanel");
    m_axle->installEventFilter(this);
    m_hoverLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_hoverLine->hide();

    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setIndentation(0);
    m_list->setHeaderHidden(true);
    m_list->setColumnCount(ColumnCount);
    m_list->setColumnWidth(LabelColumn, kLabelWidth);
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form::nameScrollBars(m_list);

    setItems(kFirstRows);
    setCurrentRow(0);
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] { emit currentRowChanged(currentIndex()); });
}

void CTimePanel::addItem(const QString& name)
{
    m_names << (name.isNull() ? tr("(%1)").arg(itemCount() + 1) : name);
    auto* item = new QTreeWidgetItem(m_list, {m_names.last()});
    item->setSizeHint(LabelColumn, {0, CTimePanelItem::kHeight});

    auto* row = new CTimePanelItem(m_axle->scale());
    m_list->setItemWidget(item, BarsColumn, row);
    row->installEventFilter(this);
    m_rows << row;
}

void CTimePanel::setItems(int count)
{
    while (count-- > 0)
        addItem();
}

int CTimePanel::currentIndex() const
{
    return m_list->currentIndex().row();
}

void CTimePanel::setItemExtentText(int row, const QString& text)
{
    if (QTreeWidgetItem* item = m_list->topLevelItem(row))
        item->setText(LabelColumn, text.isEmpty() ? m_names[row] : tr("%1 %2").arg(m_names[row], text));
}

void CTimePanel::setItemTextWidth(int width)
{
    m_list->setColumnWidth(LabelColumn, width);
    placeChildren();
}

void CTimePanel::setDate(QDate date)
{
    m_axle->scale().setDate(date);
    update();
}

QDateTime CTimePanel::pixelToTime(int x) const
{
    return QDateTime::fromSecsSinceEpoch(m_axle->scale().pixelToTime(x));
}

int CTimePanel::timeToPixel(const QDateTime& time) const
{
    return static_cast<int>(m_axle->scale().timeToPixel(time.toSecsSinceEpoch()));
}

void CTimePanel::clear(int index)
{
    if (CTimePanelItem* row = m_rows.value(index))
        return row->clearRect();
    for (int row = 0; row < itemCount(); ++row) {
        m_rows[row]->clearRect();
        setItemExtentText(row, {});
    }
}

void CTimePanel::addTime(int nIndex, const QDateTime& nStart, const QDateTime& nEnd, const QColor& color)
{
    if (CTimePanelItem* row = m_rows.value(nIndex))
        row->addTime(nStart, nEnd, color);
}

void CTimePanel::addHighlight(int nIndex, const QDateTime& nStart, const QDateTime& nEnd)
{
    if (CTimePanelItem* row = m_rows.value(nIndex))
        row->addHighlight(nStart, nEnd);
}

void CTimePanel::clearHighlight(int nIndex)
{
    if (CTimePanelItem* row = m_rows.value(nIndex))
        row->clearHighlight();
}

void CTimePanel::setCurrentTime(int nIndex, const QDateTime& nTime)
{
    if (CTimePanelItem* row = m_rows.value(nIndex))
        row->setCurrentTime(nTime);
}

void CTimePanel::setCurrentRow(int row)
{
    if (QTreeWidgetItem* item = m_list->topLevelItem(row))
        m_list->setCurrentItem(item);
}

bool CTimePanel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        onPointer(watched, *static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::Wheel:
        if (static_cast<QWheelEvent*>(event)->angleDelta().y() / kWheelUnitsPerDegree > 0)
            m_axle->scale().doubleRange();
        else
            m_axle->scale().halfRange();
        update();
        return true;
    case QEvent::Leave:
        setHover(std::nullopt);
        return false;
    default:
        return false;
    }
}

void CTimePanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(0, 0, width(), CTimeAxle::kDateBandHeight, CStyleManager::color(SkinColor::PlayBackTimeBack));
    painter.fillRect(0, CTimeAxle::kHeight - 1, width(), 1, CStyleManager::color(SkinRole::LineStrong));
    if (m_hoverX) {
        painter.setPen(CStyleManager::color(SkinRole::AccentText));
        const QRect corner(QPoint(0, CTimeAxle::kDateBandHeight),
                           QPoint(m_axle->x() - form::kMargin, m_axle->height() - 5));
        painter.drawText(corner, Qt::AlignRight | Qt::AlignVCenter, pixelToTime(*m_hoverX).toString("hh:mm:ss"));
    }
}

void CTimePanel::resizeEvent(QResizeEvent*)
{
    placeChildren();
}

void CTimePanel::placeChildren()
{
    const int labelWidth = m_list->columnWidth(LabelColumn);
    m_axle->setGeometry(labelWidth, 0, width() - labelWidth, CTimeAxle::kHeight);
    m_list->setGeometry(0, CTimeAxle::kHeight, width(), height() - CTimeAxle::kHeight);
}

void CTimePanel::onPointer(QObject* watched, const QMouseEvent& event)
{
    const int row = m_rows.indexOf(qobject_cast<CTimePanelItem*>(watched));
    const int x = event.x();
    if (event.type() == QEvent::MouseMove) {
        if (event.buttons() == Qt::LeftButton)
            m_axle->scale().pan(x - m_lastX);
        setHover(x);
    } else if (event.type() != QEvent::MouseButtonRelease) {
        m_pressX = x;
        setCurrentRow(row);
    } else if (row >= 0 && std::abs(x - m_pressX) < kLeastDrag) {
        emit currentTimeChanged(row, pixelToTime(x));
    }
    m_lastX = x;
}

void CTimePanel::setHover(std::optional<int> x)
{
    m_hoverX = x;
    if (x)
        m_hoverLine->setGeometry(m_axle->x() + *x, m_list->y(), 1, m_list->height());
    m_hoverLine->setVisible(x && *x >= 0);
    update();
}
