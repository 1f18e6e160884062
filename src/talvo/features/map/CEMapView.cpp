/*
 * Holds one scene per map id and shows one of them at a time. Every change of the document runs
 * initView, which keeps the scenes whose maps are still there, creates new ones and retires the
 * rest. The shown scene changes in switchMapScene alone, so m_shown, the picture and the thumbnail
 * stay in step. Edit mode implies a shown scene, and an alarm cannot switch maps while it lasts,
 * which is what lets dropEvent use m_shown directly. Panning, zooming, resizing and scrolling each
 * end by reporting the visible area to the thumbnail.
 */
#include "CEMapView.h"

#include "CEditMapSources.h"
#include "CMapLabelItem.h"
#include "CMapScene.h"
#include "CThumbnail.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "MapDocument.h"
#include "MyMimeData.h"

#include <QDropEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSlider>

#include <cmath>

namespace {

constexpr int kUnscaled = 50; // on the zoom slider
constexpr double kZoomStep = 1.125;
constexpr int kPanStep = 50;

} // namespace

CEMapView::CEMapView(MapDocument& document, QWidget* parent)
    : QGraphicsView(parent)
    , m_document(document)
    , m_thumbnail(new CThumbnail(this))
{
    setObjectName("CEMapView");
    setMouseTracking(true);
    setAcceptDrops(true);
    setDragMode(ScrollHandDrag);
    setResizeAnchor(AnchorViewCenter);
    verticalScrollBar()->setObjectName("VerticalScrollBar");
    horizontalScrollBar()->setObjectName("HorizontalScrollBar");
    initBases();

    connect(m_thumbnail, &CThumbnail::translateto, this, &CEMapView::translateto);
    connect(m_thumbnail, &CThumbnail::sizeChanged, this, &CEMapView::placeThumbnail);
    connect(&m_document, &MapDocument::changed, this, &CEMapView::initView);
}

void CEMapView::initBases()
{
    m_editToggle = form::button(tr("Enter the edit mode"), "CommonToolButton");
    m_editToggle->setCheckable(true);
    m_editToggle->setFixedWidth(150);
    form::fill(this, form::row({form::align(m_editToggle, Qt::AlignLeft | Qt::AlignBottom)}), QMargins(10, 0, 0, 30));
    // The signal is clicked and not toggled, because setEditble calls setChecked itself and would
    // otherwise be entered again.
    connect(m_editToggle, &QToolButton::clicked, this, &CEMapView::setEditble);

    auto* panel = new QWidget(this);
    m_controls.setupUi(panel);
    panel->move(10, 10);

    // The map moves the way the arrow points.
    connect(m_controls.up, &QToolButton::clicked, this, [this] { panBy(0, kPanStep); });
    connect(m_controls.down, &QToolButton::clicked, this, [this] { panBy(0, -kPanStep); });
    connect(m_controls.left, &QToolButton::clicked, this, [this] { panBy(kPanStep, 0); });
    connect(m_controls.right, &QToolButton::clicked, this, [this] { panBy(-kPanStep, 0); });

    QSlider* slider = m_controls.slider;
    slider->setRange(1, 100);
    // Set before the signal is connected, so that on_zoomChanged does not run during construction.
    slider->setValue(kUnscaled);
    connect(slider, &QSlider::valueChanged, this, &CEMapView::on_zoomChanged);
    connect(m_controls.larger, &QToolButton::clicked, slider, [slider] { slider->setValue(slider->value() + 1); });
    connect(m_controls.smaller, &QToolButton::clicked, slider, [slider] { slider->setValue(slider->value() - 1); });
}

void CEMapView::initView()
{
    // All scenes start as unclaimed. readMaps takes back those that still have a map, so what
    // remains afterwards belongs to maps that are gone.
    auto unclaimed = std::exchange(m_scenes, {});
    readMaps(m_document.maps(), false, unclaimed);
    for (CMapScene* scene : qAsConst(unclaimed)) {
        if (scene == m_shown) {
            // Edit mode has to end while m_shown still points to the scene, and the view has to
            // let go of the scene before it is deleted.
            setEditble(false);
            switchMapScene(nullptr);
        }
        scene->deleteLater();
    }
    showMarkersInThumbnail();
}

void CEMapView::readMaps(const std::vector<MapNode>& nodes, bool areSubMaps, QMap<QString, CMapScene*>& unclaimed)
{
    for (const MapNode& map : nodes) {
        // A repeated id keeps its first scene. A second one would replace it in m_scenes and leave
        // it without an owner in the map. As a scene is inserted before its children are read, a
        // child that repeats its parent's id is skipped too.
        if (!map.isMap() || m_scenes.contains(map.id))
            continue;
        CMapScene* scene = unclaimed.take(map.id);
        if (!scene) {
            scene = new CMapScene(m_document, areSubMaps, this);
            connect(scene, &CMapScene::itemDoubleClicked, this, &CEMapView::itemDoubleClicked);
        }
        m_scenes.insert(map.id, scene);
        scene->initScene(map);
        readMaps(map.children, true, unclaimed);
    }
}

void CEMapView::setMapScene(const QString& id)
{
    CMapScene* scene = m_scenes.value(id);
    if (!scene || scene == m_shown)
        return;
    setEditble(false);
    switchMapScene(scene);
}

void CEMapView::switchMapScene(CMapScene* scene)
{
    // The picture is loaded on first use, and loading it also sets the scene's rectangle, so this
    // comes before the scene is shown and centred. Without a scene, or when loading fails, the
    // picture is null and the centre becomes (0, 0).
    const QPixmap picture = scene ? scene->getMapPicture() : QPixmap();
    if (scene && picture.isNull())
        FancyMessageBox::showMessage(tr("Load picture from %1 false!").arg(scene->pictureName()));

    m_shown = scene;
    setScene(scene);
    m_thumbnail->setPixmap(picture);
    showMarkersInThumbnail();
    translateto({picture.width() / 2, picture.height() / 2});
}

void CEMapView::setEditble(bool on)
{
    // A click has already checked the button by itself. When no map is shown, the setChecked below
    // takes that back.
    m_editable = on && m_shown;
    m_editToggle->setChecked(m_editable);
    m_editToggle->setText(m_editable ? tr("Cancel the editor") : tr("Enter the edit mode"));
    if (m_shown)
        m_shown->setEditble(m_editable);
}

CMapScene* CEMapView::sceneWithMarker(const QString& id) const
{
    // The shown scene is preferred, so that an alarm does not lead away from a map that already
    // has the marker.
    if (m_shown && m_shown->item(id))
        return m_shown;
    const auto found =
        std::find_if(m_scenes.begin(), m_scenes.end(), [&id](const CMapScene* scene) { return scene->item(id); });
    return found == m_scenes.end() ? nullptr : *found;
}

int CEMapView::on_emapAlarm(const QString& sId, int nType, int Status)
{
    CMapScene* scene = sceneWithMarker(sId);
    if (Status != 1) {
        // The marker flashes until its last kind of alarm has ended: with kinds 2 and 5 running,
        // the end of 2 leaves {5} and the flashing goes on. Ends are handled in edit mode too,
        // unlike starts.
        m_runningAlarms[sId].remove(nType);
        if (m_runningAlarms[sId].isEmpty()) {
            m_runningAlarms.remove(sId);
            if (scene)
                scene->item(sId)->stop();
        }
        return 0;
    }

    if (m_editable)
        return 0;
    if (!scene)
        return -1;

    // A map with an alarm of its own is not taken away from the operator.
    if (scene != m_shown && !(m_shown && m_shown->hasAlarm()))
        switchMapScene(scene);
    m_runningAlarms[sId].insert(nType);
    scene->item(sId)->start();
    if (scene == m_shown)
        translateto(scene->item(sId)->pos().toPoint());
    return 0;
}

void CEMapView::dragEnterEvent(QDragEnterEvent* event)
{
    event->accept(); // also without a map, so that the drop gets its answer
}

void CEMapView::dragMoveEvent(QDragMoveEvent* event)
{
    event->accept();
}

void CEMapView::dropEvent(QDropEvent* event)
{
    if (!m_editable)
        return FancyMessageBox::showMessage(tr("Not edit mode are not allowed to drag and drop the device"));
    const QString key = QString::fromUtf8(event->mimeData()->data(MyMimeData::kKeyFormat));
    if (key.isEmpty())
        return;
    if (m_document.isPlaced(key))
        return FancyMessageBox::showMessage(tr("Channel has been placed!"));

    // Scene coordinates are pixels of the picture, whose top left corner lies at (0, 0), so the
    // stored place does not depend on zoom or scrolling.
    const QPoint position = mapToScene(event->pos()).toPoint();
    if (m_document.placeCamera(m_shown->id(), key, position))
        emit addItem(m_shown->id(), key, position);
    event->setDropAction(Qt::IgnoreAction); // the tree keeps its row
    event->accept();
}

void CEMapView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_shown || m_shown->isSubScene())
        return;
    const QString parentId = m_shown->id(); // an alarm may bring up another map while the dialogs are open
    const QPoint position = mapToScene(event->pos()).toPoint();

    QMenu menu(this);
    menu.addAction(tr("Add Map"));
    if (!menu.exec(event->globalPos()))
        return;

    CEditMapSources dialog(this);
    // The lambda captures locals by reference, which holds because browseAndExec returns before
    // they go out of scope.
    connect(&dialog, &CEditMapSources::addMap, this,
            [&](const QString& path, const QString& name) { emit addMap(parentId, path, name, position); });
    dialog.browseAndExec();
}

void CEMapView::translateto(const QPoint& centre)
{
    centerOn(centre);
    // Needed in addition to scrollContentsBy, which is not called when centring leaves the scroll
    // bars where they are.
    showAreaInThumbnail();
}

void CEMapView::panBy(int dx, int dy)
{
    // The step is in scene units and moves the centre, so the map goes the opposite way: from a
    // centre of (400, 300), the up button's (0, 50) gives (400, 350) and the map moves up.
    translateto(mapToScene(viewport()->rect()).boundingRect().center().toPoint() + QPoint(dx, dy));
}

void CEMapView::on_zoomChanged(int val)
{
    // The scale is computed afresh from the slider, so no rounding error builds up: 50 gives 1, 52
    // gives 1.125 squared or about 1.27, and 49 gives about 0.89.
    const double factor = std::pow(kZoomStep, val - kUnscaled);
    setTransform(QTransform::fromScale(factor, factor));
    showAreaInThumbnail();
}

void CEMapView::wheelEvent(QWheelEvent* event)
{
    // Goes through the slider, which clamps to its range and triggers on_zoomChanged. One wheel
    // step of +120 takes the slider from 50 to 49 and so zooms out.
    m_controls.slider->setValue(m_controls.slider->value()
                                - event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep);
}

void CEMapView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    // Height over width, so 800 by 600 gives 0.75. The lower bound of 1 avoids a division by zero
    // while the view has no width.
    m_thumbnail->sethwscale(double(viewport()->height()) / std::max(1, viewport()->width()));
    showAreaInThumbnail();
}

void CEMapView::scrollContentsBy(int dx, int dy)
{
    QGraphicsView::scrollContentsBy(dx, dy);
    showAreaInThumbnail();
}

void CEMapView::showMarkersInThumbnail()
{
    QVector<QPoint> places;
    if (m_shown) {
        for (const CMapLabelItem* marker : m_shown->getItems())
            places.append(marker->pos().toPoint());
    }
    m_thumbnail->setItems(places);
}

void CEMapView::showAreaInThumbnail()
{
    m_thumbnail->setVisibleArea(mapToScene(viewport()->rect()).boundingRect());
}

void CEMapView::placeThumbnail()
{
    // Both corners are inclusive, so they coincide: a viewport ending at (799, 599) and a 200 by
    // 150 thumbnail ending at (199, 149) give (600, 450).
    m_thumbnail->move(viewport()->geometry().bottomRight() - m_thumbnail->rect().bottomRight());
}
