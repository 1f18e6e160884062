// Started by QT_QPA_GENERIC_PLUGINS=screenprobe:<path>. Whoever connects to the socket <path>.<process id> gets one
// line of JSON: everything on the screen, with its text and place. It only looks; input comes through X.

#include <QGenericPlugin>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtWidgets>

#include <xcb/xcb.h>

namespace {

QString textOf(const QWidget& widget)
{
    for (const char* property : {"accessibleName", "text", "currentText", "title"}) {
        if (QString text = widget.property(property).toString(); !text.isEmpty())
            return text;
    }
    return widget.isWindow() ? widget.windowTitle() : widget.toolTip();
}

// Where the X server has the window; nothing until it is on the screen. Qt's own idea of both can be ahead or behind.
std::optional<QPoint> placeOnScreen(const QWidget& window)
{
    static xcb_connection_t* const server = xcb_connect(nullptr, nullptr);
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;

    const QScopedPointer<xcb_get_window_attributes_reply_t, QScopedPointerPodDeleter> attributes(
        xcb_get_window_attributes_reply(server, xcb_get_window_attributes(server, id), nullptr));
    const QScopedPointer<xcb_translate_coordinates_reply_t, QScopedPointerPodDeleter> place(
        xcb_translate_coordinates_reply(server, xcb_translate_coordinates(server, id, root, 0, 0), nullptr));
    if (!attributes || !place || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return std::nullopt;
    return QPoint(place->dst_x, place->dst_y);
}

class Survey {
public:
    QJsonArray take()
    {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (const auto place = window->isVisible() ? placeOnScreen(*window) : std::nullopt) {
                m_windowPlace = *place;
                visit(*window);
            }
        }
        return m_things;
    }

private:
    void visit(const QWidget& widget)
    {
        if (!widget.isVisible())
            return;
        add(widget, widget.metaObject()->className(), textOf(widget), widget.rect(),
            widget.property("checked").toBool(), widget.hasFocus());

        if (const auto* header = qobject_cast<const QHeaderView*>(&widget))
            addSections(*header);
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget); view && view->model())
            addCells(*view, view->rootIndex());
        else if (const auto* tabs = qobject_cast<const QTabBar*>(&widget))
            addTabs(*tabs);
        else if (const auto* menu = qobject_cast<const QMenu*>(&widget))
            addActions(*menu);

        for (const QWidget* child : widget.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow())
                visit(*child);
        }
    }

    void addSections(const QHeaderView& header)
    {
        for (int section = 0; section < header.count() && header.orientation() == Qt::Horizontal; ++section) {
            add(*header.viewport(), "header", header.model()->headerData(section, Qt::Horizontal).toString(),
                {header.sectionViewportPosition(section), 0, header.sectionSize(section), header.height()});
        }
    }

    void addCells(const QAbstractItemView& view, const QModelIndex& parent)
    {
        const QAbstractItemModel& model = *view.model();
        for (int row = 0; row < model.rowCount(parent); ++row) {
            for (int column = 0; column < model.columnCount(parent); ++column) {
                const QModelIndex index = model.index(row, column, parent);
                add(*view.viewport(), "cell", index.data().toString(), view.visualRect(index),
                    index.data(Qt::CheckStateRole) == Qt::Checked);
            }
            if (view.inherits("QTreeView"))
                addCells(view, model.index(row, 0, parent));
        }
    }

    void addTabs(const QTabBar& tabs)
    {
        for (int tab = 0; tab < tabs.count(); ++tab)
            add(tabs, "tab", tabs.tabText(tab), tabs.tabRect(tab), tab == tabs.currentIndex());
    }

    void addActions(const QMenu& menu)
    {
        for (QAction* action : menu.actions())
            add(menu, "action", action->text(), menu.actionGeometry(action), action->isChecked());
    }

    void add(const QWidget& widget, const QString& kind, QString text, const QRect& area, bool checked = false,
             bool focused = false)
    {
        QRect seen = area & widget.rect();
        QStringList around;
        for (const QWidget* inner = &widget;; inner = inner->parentWidget()) {
            around << inner->metaObject()->className() << inner->objectName();
            if (inner->isWindow()) {
                seen.translate(m_windowPlace);
                break;
            }
            seen = seen.translated(inner->pos()) & inner->parentWidget()->rect();
        }
        if (seen.isEmpty())
            return;

        m_things.append(QJsonObject{{"kind", kind},
                                    {"name", widget.objectName()},
                                    {"text", text.remove('&')},
                                    {"around", QJsonArray::fromStringList(around)},
                                    {"enabled", widget.isEnabled()},
                                    {"checked", checked},
                                    {"focused", focused},
                                    {"area", QJsonArray{seen.x(), seen.y(), seen.width(), seen.height()}}});
    }

    QPoint m_windowPlace;
    QJsonArray m_things;
};

void answer(QLocalSocket* socket)
{

    socket->write(QJsonDocument(Survey().take()).toJson(QJsonDocument::Compact) + '\n');
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

} // namespace

class ScreenProbe : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ScreenProbe.json")

public:
    QObject* create(const QString&, const QString& socketPath) override
    {
        // Each instance has its own socket: one that restarts is still there when its successor begins.
        auto* server = new QLocalServer;
        connect(server, &QLocalServer::newConnection, server, [server] {
            while (server->hasPendingConnections())
                answer(server->nextPendingConnection());
        });
        server->listen(QStringLiteral("%1.%2").arg(socketPath).arg(QCoreApplication::applicationPid()));
        return server;
    }
};

#include "ScreenProbe.moc"
