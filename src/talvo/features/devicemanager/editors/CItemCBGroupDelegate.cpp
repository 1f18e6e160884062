#include "CItemCBGroupDelegate.h"

#include "DeviceRules.h"
#include "Form.h"
#include "ModelTypes.h"

QWidget* CItemCBGroupDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    QComboBox* box = form::comboBox("comboBoxGroup");
    box->setParent(parent);
    DeviceRules::fillWithGroups(*box);
    connect(box, qOverload<int>(&QComboBox::activated), this, &CItemCBGroupDelegate::commitChoice);
    return box;
}

// A choice from the list ends the edit.
void CItemCBGroupDelegate::commitChoice()
{
    auto* editor = static_cast<QWidget*>(sender());
    emit commitData(editor);
    emit closeEditor(editor);
}

void CItemCBGroupDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = static_cast<QComboBox*>(editor);
    box->setCurrentIndex(box->findData(index.data(ROLE_GROUP_ID)));
}

void CItemCBGroupDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const auto* box = static_cast<QComboBox*>(editor);
    if (box->currentIndex() < 0)
        return;
    // Read first: each change sends the view back to setEditorData, which picks the box's item anew. Role by role,
    // since replacing the item's data as a whole would take its alignment with it.
    const QString name = box->currentText();
    const QVariant groupId = box->currentData();
    model->setData(index, groupId, ROLE_GROUP_ID);
    model->setData(index, name, Qt::EditRole);
}

void CItemCBGroupDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
