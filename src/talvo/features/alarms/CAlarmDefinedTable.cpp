#include "CAlarmDefinedTable.h"

#include <QComboBox>
#include <QHeaderView>

namespace {
// The texts are keys of their own, shown as they stand.
const char* const kNotDefined = "Alarm.NoDefined";
const char* const kDefined = "Alarm.Defined";
const char* const kDayTime = "Alarm.DayTime";
constexpr int kDefinedRowHeight = 18;
} // namespace

CAlarmDefinedTable::CAlarmDefinedTable(QWidget* parent)
    : QTableWidget(0, 5, parent)
{
    setHorizontalHeaderLabels(
        {"Alarm.Channel", "Alarm.Motion Detect", "Alarm.Video Cover", "Alarm.Video Lose", "Alarm.OuterAlarm"});
    // Once: the columns share the width that the table has now, and keep it.
    horizontalHeader()->resizeSections(QHeaderView::Stretch);
    setItemDelegate(new CAlarmDefinedTableDelegate(this));
}

CAlarmDefinedTableDelegate::CAlarmDefinedTableDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* CAlarmDefinedTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const
{
    if (index.column() == 0)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* editor = new QComboBox(parent);
    editor->addItems({kNotDefined, kDefined});
    return editor;
}

void CAlarmDefinedTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentIndex(index.data(CAlarmDefinedTable::ROLE_DEFINED_STATE).toInt());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void CAlarmDefinedTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                              const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return QStyledItemDelegate::setModelData(editor, model, index);
    const int chosen = combo->currentIndex();
    model->setData(index, chosen, CAlarmDefinedTable::ROLE_DEFINED_STATE);
    model->setData(index, QString(chosen == 1 ? kDayTime : kNotDefined), Qt::EditRole);
}

void CAlarmDefinedTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                      const QModelIndex& index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

QSize CAlarmDefinedTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kDefinedRowHeight);
    return size;
}
