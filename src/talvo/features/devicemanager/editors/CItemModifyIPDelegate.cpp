#include "CItemModifyIPDelegate.h"

#include "CModifyIPWidget.h"
#include "DeviceCatalog.h"
#include "ModelTypes.h"

#include <QAbstractItemView>
#include <QKeyEvent>

CItemModifyIPDelegate::CItemModifyIPDelegate(QWidget* page)
    : QStyledItemDelegate(page)
    , m_page(page)
{
}

QWidget* CItemModifyIPDelegate::createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new CModifyIPWidget(m_page);
    // The table may be sorted while the editor is open.
    connect(editor, &CModifyIPWidget::ipSaved, this,
            [this, cell = QPersistentModelIndex(index)](const QString& ip, int port, const QString& submask,
                                                        const QString& gateway) {
                emit ipSaved(cell.row(), ip, port, submask, gateway);
            });
    return editor;
}

void CItemModifyIPDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const auto text = [&index](ModelItemRole role) { return index.data(role).toString(); };
    auto* form = static_cast<CModifyIPWidget*>(editor);
    form->setID(DeviceCatalog::lanKey(text(ROLE_SERIAL), text(ROLE_MAC)));
    form->setIP(text(ROLE_ADDRESS));
    form->setPort(index.data(ROLE_PORT).toInt());
    form->setSubmask(text(ROLE_SUBMASK));
    form->setGateway(text(ROLE_GATEWAY));
}

void CItemModifyIPDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                 const QModelIndex&) const
{
    const QWidget* viewport = static_cast<const QAbstractItemView*>(option.widget)->viewport();
    const QPoint top = viewport->mapTo(m_page, QPoint(option.rect.center().x(), option.rect.top()));
    const QSize size = editor->sizeHint();
    editor->setGeometry({{top.x() - size.width() / 2, std::min(top.y(), m_page->height() - size.height())}, size});
    editor->raise();
}

bool CItemModifyIPDelegate::eventFilter(QObject* editor, QEvent* event)
{
    // Enter would otherwise close the editor with nothing saved.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            static_cast<CModifyIPWidget*>(editor)->onSave();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}
