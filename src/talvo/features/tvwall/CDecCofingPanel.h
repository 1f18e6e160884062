// The TV-wall panel: named schemes of a wall of network decoders, decoders placed on it by dragging them from the
// decoder tree, and each decoder's output windows, to which cameras are dragged.
#pragma once

#include "DecoderSchemes.h"

#include <QFrame>

#include <memory>

class CDecoderDisplayBox;
class CDigiChannelCfgPanel;
class CDrawerBox;
class CMyFilterTreeView;
class QAction;
class QComboBox;
class QGraphicsView;
class QLabel;
class QToolButton;
class QTVWallScene;

// Child widgets belong to their Qt parents; the scene and the scheme manager are held by
// unique_ptr. Pointers from scene() and currentScheme() are lent, not handed over.
class CDecCofingPanel : public QFrame {
    Q_OBJECT

public:
    // The schemes are those of the file; without one the panel starts empty.
    explicit CDecCofingPanel(QWidget* parent = nullptr, const QString& schemeFile = {});
    ~CDecCofingPanel() override;

    // Whether a scheme has exactly this name.
    bool getSechemeNameExisting(const QString& name) const;
    // show() and hide() go through this virtual too, so the side windows follow them as well.
    void setVisible(bool visible) override;

    QTVWallScene* scene() const { return m_wallScene.get(); }
    QGraphicsView* view() const { return m_view; }
    CMyFilterTreeView* decoderTree() const { return m_decoderTree; }
    CMyFilterTreeView* cameraTree() const { return m_cameraTree; }
    // Null until a decoder has first been shown; channelPanel() is likewise null until its own
    // first use.
    CDecoderDisplayBox* displayBox() const { return m_decoderDisplayBox; }
    CDigiChannelCfgPanel* channelPanel() const { return m_channelCfgPanel; }
    CXmlDecoderPreProgramManager& schemes() { return *m_schemeManager; }
    PREPROGRAM* currentScheme() const { return m_currentScheme; }
    QComboBox* schemeList() const { return m_comboBox; }
    bool isEditing() const { return m_editing; }

public slots:
    void onNewScheme();
    void onModify(bool bModify = true);
    void onRemoveScheme();
    void onSavePreProgram(bool bHandle = true);
    void onComboScheme(int nIndex);
    void onShowDecoderDisplay(long decId);
    void onShowDigiChlCfg(long decId);
    void onShowDecRightMenu(long decId, int nAuto = 1);
    void onMenuTriggered(QAction* action);
    void onTreeDecoderShow() { onShowDecoderDisplay(m_menuDecoderId); }
    void onTreeDecoderConfig() { onShowDigiChlCfg(m_menuDecoderId); }
    void onRemoveWnd();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Stored as the data of the menu's actions and read back in onMenuTriggered.
    enum MenuAction { Preview = 0, Configure = 1, Remove = 2 };

    void updatePreProgram();
    PREPROGRAM* schemeAt(int index) const;
    static QString defaultSchemeFile();

    CDrawerBox* m_drawer;
    CMyFilterTreeView* m_decoderTree;
    CMyFilterTreeView* m_cameraTree;
    QLabel* m_lbScheme;
    QComboBox* m_comboBox;
    QGraphicsView* m_view;
    QToolButton* m_btnNew;
    QToolButton* m_btnModify;
    QToolButton* m_btnDelete;
    QToolButton* m_btnSave;
    // Has no Qt parent, so the destructor detaches it from m_view.
    std::unique_ptr<QTVWallScene> m_wallScene;
    std::unique_ptr<CXmlDecoderPreProgramManager> m_schemeManager;
    CDecoderDisplayBox* m_decoderDisplayBox = nullptr;
    CDigiChannelCfgPanel* m_channelCfgPanel = nullptr;
    // Noted when the panel is hidden, so that showing it again reopens a channel panel that was
    // open.
    bool m_channelCfgWasVisible = false;
    // Set for as long as the context menu runs, and -1 otherwise.
    long m_menuDecoderId = -1;
    // Points into m_schemeManager; must be cleared before its scheme is deleted.
    PREPROGRAM* m_currentScheme = nullptr;
    // A new scheme awaits its first save; changing the list then asks about it.
    bool m_schemeUnsaved = false;
    bool m_editing = false;
    // Tells onComboScheme to open the scheme it switches to for editing.
    bool m_newSchemePending = false;
    bool m_viewPlaced = false;
};
