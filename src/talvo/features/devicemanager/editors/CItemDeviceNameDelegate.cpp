#include "CItemDeviceNameDelegate.h"

#include "ModelTypes.h"

#include <QLineEdit>

CItemDeviceNameDelegate::CItemDeviceNameDelegate(Rename rename, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_rename(std::move(rename))
{
}

QWidget* CItemDeviceNameDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return new QLineEdit(parent);
}

void CItemDeviceNameDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const long deviceId = index.siblingAtColumn(AddedColumn::Check).data(ROLE_ID).toInt();
    if (const auto name = m_rename(deviceId, static_cast<QLineEdit*>(editor)->text()))
        model->setData(index, *name);
}

void CItemDeviceNameDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                   const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
