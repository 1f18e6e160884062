#include "CCheckCombox.h"

#include "CStyleManager.h"

#include <QAbstractItemView>
#include <QMouseEvent>

namespace {

QIcon tickPicture(bool checked)
{
    return CStyleManager::icon(checked ? "/icons/check.png" : "/icons/uncheck.png");
}

} // namespace

CCheckCombox::CCheckCombox(QWidget* parent)
    : QComboBox(parent)
{
    connect(this, &CCheckCombox::checkedStateChange, this, &CCheckCombox::onCheckedStateChange);
}

void CCheckCombox::appendItem(const QString& text, bool checked, long id, int channel)
{
    addItem(tickPicture(checked), text, QString("%1:%2:%3").arg(id).arg(channel).arg(checked ? 1 : 0));
}

bool CCheckCombox::isAllItem(const QString& data)
{
    const QStringList parts = data.split(':');
    return parts.size() >= 2 && parts[0].toLong() == kAllId && parts[1].toLong() == kAllId;
}

bool CCheckCombox::isTicked(const QString& data)
{
    return data.section(':', 2, 2).toInt() != 0;
}

void CCheckCombox::setTick(int index, bool checked)
{
    const QString data = itemData(index).toString();
    setItemIcon(index, tickPicture(checked));
    setItemData(index, QString("%1:%2:%3").arg(data.section(':', 0, 0), data.section(':', 1, 1)).arg(checked ? 1 : 0));
}

void CCheckCombox::updateIndexStatus(int index)
{
    if (index < 0 || index >= count())
        return;
    const QString data = itemData(index).toString();
    const bool ticked = !isTicked(data);
    setTick(index, ticked);
    if (isAllItem(data))
        emit checkedStateChange(index, ticked);
}

// Nothing keeps "All" in step when items are ticked one by one.
void CCheckCombox::onCheckedStateChange(int, bool checked)
{
    for (int index = 0; index < count(); ++index) {
        if (!isAllItem(itemData(index).toString()))
            setTick(index, checked);
    }
}

void CCheckCombox::mousePressEvent(QMouseEvent* event)
{
    if (event->pos().x() > iconSize().width())
        return QComboBox::mousePressEvent(event);
    updateIndexStatus(currentIndex());
}

// A click on a row's picture ticks the row and keeps the list open.
void CCheckCombox::hidePopup()
{
    const int fromLeft = QCursor::pos().x() - mapToGlobal(QPoint(0, 0)).x();
    if (fromLeft >= 0 && fromLeft <= iconSize().width() && view()->isVisible()) {
        updateIndexStatus(view()->currentIndex().row());
        return;
    }
    QComboBox::hidePopup();
}
