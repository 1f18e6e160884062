/*
 * Shows one wall scheme at a time and lets the user view or edit it. The scheme manager owns the
 * schemes and their file; m_currentScheme points at the one on the wall. A change of the list's
 * row runs onComboScheme, which puts that scheme on the wall, moves the `used` mark to it and
 * picks viewing or editing through onModify. New and Delete work by changing the list, so the
 * state that slot reads must be right beforehand.
 */
#include "CDecCofingPanel.h"

#include "CDecoderDisplayBox.h"
#include "CDigiChannelCfgPanel.h"
#include "CDrawerBox.h"
#include "CGlobalLogic.h"
#include "CInputDialog.h"
#include "CModelManager.h"
#include "CMyFilterTreeView.h"
#include "Form.h"
#include "ModelTypes.h"
#include "QTVWallScene.h"

#include <records/client/DeviceRecords.h>

#include <QDir>
#include <QFileInfo>
#include <QGraphicsView>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>

namespace {

constexpr int kSchemeProposals = 256;

// The trees show models held by CModelManager, and DragOnly keeps drops from changing them.
CMyFilterTreeView* dragSourceTree(ModelType model, QWidget* parent)
{
    auto* tree = new CMyFilterTreeView(parent);
    tree->setModel(CModelManager::Instance()->getModel(model));
    tree->setDragEnabled(true);
    tree->setDragDropMode(QAbstractItemView::DragOnly);
    return tree;
}

QToolButton* functionButton()
{
    QToolButton* button = form::button({}, "NormalFunctionToolButton");
    button->setFixedSize(100, 24);
    return button;
}

} // namespace

CDecCofingPanel::CDecCofingPanel(QWidget* parent, const QString& schemeFile)
    : QFrame(parent)
    , m_drawer(new CDrawerBox(this))
    , m_wallScene(std::make_unique<QTVWallScene>())
    , m_schemeManager(std::make_unique<CXmlDecoderPreProgramManager>())
{
    setObjectName("MainWidget_CDecCofingPanel");
    m_decoderTree = dragSourceTree(MT_DECODER_TREE, this);
    m_cameraTree = dragSourceTree(MT_SOURCE_TREE, this);
    m_decoderTree->viewport()->installEventFilter(this);
    m_drawer->setObjectName("m_drawer");
    m_drawer->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    m_drawer->setFixedWidth(190);
    m_drawer->addItem(tr("Decoder"), m_decoderTree);
    m_drawer->addItem(tr("Cameras"), m_cameraTree);
    m_drawer->setCurrentItem(0);

    m_view = form::make<QGraphicsView>("view");
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_wallScene->setSceneRect(0, 0, QTVWallScene::kWallWidth, QTVWallScene::kWallHeight);
    m_view->setScene(m_wallScene.get());
    m_view->setDragMode(QGraphicsView::ScrollHandDrag);

    m_comboBox = form::comboBox("m_comboBox");
    m_comboBox->setMinimumWidth(200);
    m_lbScheme = form::label(tr("Scheme"), "m_lbScheme");
    QWidget* top = form::box(form::row({m_lbScheme, m_comboBox, form::stretch}), "TVWallTop");
    top->layout()->setContentsMargins(15, 3, 15, 3);
    m_btnNew = functionButton();
    m_btnModify = functionButton();
    m_btnDelete = functionButton();
    m_btnSave = functionButton();
    m_btnNew->setText(tr("New"));
    m_btnModify->setText(tr("Modify"));
    m_btnDelete->setText(tr("Delete"));
    m_btnSave->setText(tr("save"));
    QWidget* bottom = form::box(form::row({form::stretch, m_btnNew, m_btnModify, m_btnDelete, m_btnSave}, 6), "Bottom");
    bottom->layout()->setContentsMargins(9, 0, 9, 0);
    bottom->setMinimumHeight(36);
    form::fill(this, form::row({m_drawer, form::grow(form::column({top, form::grow(m_view), bottom}, 0))}, 0), 0);

    const QString file = schemeFile.isEmpty() ? defaultSchemeFile() : schemeFile;
    QDir().mkpath(QFileInfo(file).absolutePath());
    m_schemeManager->loadFile(file);
    // Runs before the list's signal is connected below, so the scheme marked as used is put on the
    // wall here and not by onComboScheme.
    updatePreProgram();

    // The lambdas drop the bool that clicked carries. Passed on, its false would reach onModify as
    // bModify and leave editing instead of starting it.
    connect(m_btnSave, &QToolButton::clicked, this, [this] { onSavePreProgram(); });
    connect(m_btnModify, &QToolButton::clicked, this, [this] { onModify(); });
    connect(m_btnNew, &QToolButton::clicked, this, &CDecCofingPanel::onNewScheme);
    connect(m_btnDelete, &QToolButton::clicked, this, &CDecCofingPanel::onRemoveScheme);
    connect(m_wallScene.get(), &QTVWallScene::doubleClicked, this, &CDecCofingPanel::onShowDecoderDisplay);
    connect(m_wallScene.get(), &QTVWallScene::rightClicked, this, [this](long id) { onShowDecRightMenu(id); });
    const CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(logic, &CGlobalLogic::deviceDisconected, m_wallScene.get(), &QTVWallScene::onDeviceDisconnect);
    connect(logic, &CGlobalLogic::deviceConnected, m_wallScene.get(), &QTVWallScene::onDeviceConnect);
    connect(m_comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDecCofingPanel::onComboScheme);
}

CDecCofingPanel::~CDecCofingPanel()
{
    // The scene is a member and dies before the base class deletes the child view, so the view
    // lets go of it first.
    m_view->setScene(nullptr);
}

QString CDecCofingPanel::defaultSchemeFile()
{
    return CGlobalLogic::Instance()->userFolder() + "/DecoderXml.xml";
}

// Goes from list row to id to scheme. A row of -1, which an empty list reports, gives null.
PREPROGRAM* CDecCofingPanel::schemeAt(int index) const
{
    return index < 0 ? nullptr : m_schemeManager->GetPreProgram(m_comboBox->itemData(index).toInt());
}

// The combo box keeps each scheme's id, which stays valid whatever becomes of the scheme.
void CDecCofingPanel::updatePreProgram()
{
    const auto& schemes = m_schemeManager->GetPreProgramMap();
    if (schemes.empty()) {
        m_btnNew->show();
        m_btnModify->hide();
        m_btnSave->hide();
        m_btnDelete->hide();
        return;
    }
    for (const auto& [id, scheme] : schemes) {
        if (!scheme)
            continue;
        m_comboBox->addItem(scheme->name, scheme->id);
        if (scheme->used) {
            // If two schemes are marked as used, the later one wins and the earlier loses its
            // mark.
            if (m_currentScheme)
                m_currentScheme->used = false;
            m_wallScene->initScene(scheme.get());
            m_comboBox->setCurrentIndex(m_comboBox->count() - 1);
            m_currentScheme = scheme.get();
        }
    }
    onModify(false);
}

void CDecCofingPanel::onComboScheme(int nIndex)
{
    // Still set when the user leaves a new scheme without saving it. Either answer ends its
    // editing: both flags fall, so the scheme chosen next opens for viewing.
    if (m_schemeUnsaved) {
        const auto answer = QMessageBox::warning(
            this, tr("Prompt"), tr("Current Scheme has not been saved, do you want to save it or not?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
        if (answer == QMessageBox::Ok)
            onSavePreProgram(true);
        m_schemeUnsaved = false;
        m_newSchemePending = false;
    }
    PREPROGRAM* scheme = schemeAt(nIndex);
    if (!scheme) {
        m_wallScene->clear();
        m_currentScheme = nullptr;
        m_newSchemePending = false;
        onModify(false);
        return;
    }
    scheme->used = true;
    m_wallScene->initScene(scheme);
    // The comparison matters when the same scheme is chosen again; without it, the `used` set
    // above would be cleared at once.
    if (m_currentScheme && m_currentScheme != scheme)
        m_currentScheme->used = false;
    m_currentScheme = scheme;
    onModify(m_newSchemePending);
}

// Switches between two modes. Editing shows just Save and unlocks the scene; viewing shows New,
// Modify and Delete. m_editing also decides whether the wall's menu offers Delete.
void CDecCofingPanel::onModify(bool bModify)
{
    m_btnNew->setVisible(!bModify);
    m_btnDelete->setVisible(!bModify);
    m_btnModify->setVisible(!bModify);
    m_btnSave->setVisible(bModify);
    m_wallScene->setEditable(bModify);
    m_editing = bModify;
}

// Leaves the buttons and the scene as onModify(false) does, and also clears the two marks of a new
// scheme. saveFile is called whether or not anything changed.
void CDecCofingPanel::onSavePreProgram(bool /*bHandle*/)
{
    m_btnNew->show();
    m_btnModify->show();
    m_btnDelete->show();
    m_btnSave->hide();
    m_schemeUnsaved = false;
    m_editing = false;
    m_newSchemePending = false;
    m_wallScene->setEditable(false);
    m_schemeManager->saveFile();
}

void CDecCofingPanel::onNewScheme()
{
    QString proposal;
    // Stops at the first free number: with 1 and 2 taken, it proposes 3. When all 256 are taken,
    // the last one is proposed as it is.
    for (int n = 1; n <= kSchemeProposals; ++n) {
        proposal = tr("New Scheme") + QStringLiteral(" %1").arg(n);
        if (!getSechemeNameExisting(proposal))
            break;
    }
    bool accepted = false;
    const QString name =
        CInputDialog::getText(this, tr("New Scheme"), tr("Scheme Name:"), QLineEdit::Normal, proposal, &accepted);
    if (!accepted || name.isEmpty())
        return;
    PREPROGRAM* scheme = m_schemeManager->AddPreProgram(name);
    if (!scheme)
        return;
    // Set before the list changes, because addItem on an empty list, or setCurrentIndex on a
    // filled one, runs onComboScheme at once, and that reads it to open the scheme for editing.
    m_newSchemePending = true;
    m_comboBox->addItem(scheme->name, scheme->id);
    m_comboBox->setCurrentIndex(m_comboBox->count() - 1);
    // Raised after the switch; any earlier, onComboScheme would ask about saving the scheme that
    // is just being made and cancel its editing.
    m_schemeUnsaved = true;
}

void CDecCofingPanel::onRemoveScheme()
{
    if (!m_currentScheme)
        return;
    // The id is copied and the pointer dropped before the deletion: removeItem can run
    // onComboScheme, which would otherwise write `used` through a pointer to the deleted scheme.
    const int id = m_currentScheme->id;
    m_currentScheme = nullptr;
    m_schemeManager->DelPreProgram(id);
    m_comboBox->removeItem(m_comboBox->currentIndex());
    // Comes after the list has moved on, so the `used` mark of the scheme now shown is set before
    // the file is written.
    onSavePreProgram(false);
    // The save has just shown Modify and Delete again; with no scheme left they have nothing to
    // act on.
    if (m_comboBox->count() == 0) {
        m_btnModify->hide();
        m_btnDelete->hide();
    }
}

// nAuto is 0 for a click in the tree, where there is no wall window to delete, and 1 for the wall,
// where Delete also needs editing.
void CDecCofingPanel::onShowDecRightMenu(long decId, int nAuto)
{
    m_menuDecoderId = decId;
    QMenu menu(this);
    menu.addAction(tr("Preview"))->setData(Preview);
    if (nAuto != 0 && m_editing)
        menu.addAction(tr("Delete"))->setData(Remove);
    connect(&menu, &QMenu::triggered, this, &CDecCofingPanel::onMenuTriggered);
    // exec returns after onMenuTriggered has run, so the id holds for the chosen action and is
    // reset afterwards.
    menu.exec(QCursor::pos());
    m_menuDecoderId = -1;
}

void CDecCofingPanel::onMenuTriggered(QAction* action)
{
    switch (action->data().toInt()) {
    case Preview:
        onTreeDecoderShow();
        break;
    case Configure:
        onTreeDecoderConfig();
        break;
    case Remove:
        onRemoveWnd();
        break;
    default:
        break;
    }
}

void CDecCofingPanel::onRemoveWnd()
{
    m_wallScene->removeItem(m_menuDecoderId);
}

void CDecCofingPanel::onShowDecoderDisplay(long decId)
{
    if (!m_decoderDisplayBox) {
        m_decoderDisplayBox = new CDecoderDisplayBox(this);
        m_decoderDisplayBox->resize(800, 600);
        m_decoderDisplayBox->move(mapToGlobal(m_view->pos()));
    }
    // A decoder that cannot be read hides the box, even if it was still open for another one.
    m_decoderDisplayBox->setVisible(m_decoderDisplayBox->setDecoder(decId));
}

void CDecCofingPanel::onShowDigiChlCfg(long decId)
{
    if (!m_channelCfgPanel)
        m_channelCfgPanel = new CDigiChannelCfgPanel(this);
    m_channelCfgPanel->setDecoder(decId);
    m_channelCfgPanel->show();
}

// The display box is a window of its own, so Qt would leave it on the screen when this panel
// hides. The channel panel comes back with this one if it was open; the display box stays hidden.
void CDecCofingPanel::setVisible(bool visible)
{
    if (!visible) {
        if (m_decoderDisplayBox)
            m_decoderDisplayBox->hide();
        if (m_channelCfgPanel) {
            m_channelCfgWasVisible = m_channelCfgPanel->isVisible();
            m_channelCfgPanel->hide();
        }
    } else if (m_channelCfgPanel && m_channelCfgWasVisible) {
        m_channelCfgPanel->show();
    }
    QFrame::setVisible(visible);
}

// The wall opens at its top left corner, where schemes start.
void CDecCofingPanel::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (!m_viewPlaced) {
        m_viewPlaced = true;
        // Waits for the first show, when the viewport has been laid out. Centring on half its
        // size, (400, 300) for 800 by 600, puts scene point (0, 0) in the corner. It happens once,
        // so later scrolling is kept.
        const QSize seen = m_view->viewport()->size();
        m_view->centerOn(seen.width() / 2.0, seen.height() / 2.0);
    }
}

bool CDecCofingPanel::getSechemeNameExisting(const QString& name) const
{
    for (const auto& [id, scheme] : m_schemeManager->GetPreProgramMap())
        if (scheme && scheme->name == name)
            return true;
    return false;
}

bool CDecCofingPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_decoderTree->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = m_decoderTree->indexAt(mouse->pos());
        if (mouse->button() == Qt::RightButton && index.isValid()
            && index.data(ROLE_TREE_DEVICE_TYPE).toInt() == DeviceClass::Decoder)
            onShowDecRightMenu(index.data(ROLE_ID).toLongLong(), 0);
    }
    return QFrame::eventFilter(watched, event);
}
