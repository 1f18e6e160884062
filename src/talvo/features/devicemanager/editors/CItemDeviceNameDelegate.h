#pragma once

#include <QStyledItemDelegate>

#include <functional>
#include <optional>

// Edits the name of a stored device in its cell. The cell changes only once the new name has been stored.
class CItemDeviceNameDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Answers the name as it was stored, or nothing when the device keeps its old one.
    using Rename = std::function<std::optional<QString>(long deviceId, const QString& name)>;

    CItemDeviceNameDelegate(Rename rename, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    Rename m_rename;
};
