// The form of a decoder's digital channel settings as seen from the TV wall: channel, enable, link mode, tour time
// and the channel's sources. It reads and stores nothing; the device configuration page edits these settings.
#pragma once

#include <QDialog>
#include <QStyledItemDelegate>

class CDialogTitle;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// Cells with a grey line on their right and bottom edges.
class CTreeGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CTreeGridDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class CDigiChannelCfgPanel : public QDialog {
    Q_OBJECT

public:
    explicit CDigiChannelCfgPanel(QWidget* parent = nullptr);

    void setDecoder(long /*decoderId*/) {}
    void updateUIEnable(bool on);
    void translations();

    QTreeWidget* sourceList() const { return m_channelList; }
    QSpinBox* tourTime() const { return m_sbTourTime; }

public slots:
    void onBtnCancel() { reject(); }
    void onDropEvent(QDropEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CDialogTitle* m_titlebar;
    QLabel* m_lbChannel;
    QComboBox* m_cmbChannel;
    QCheckBox* m_ckbEnable;
    QCheckBox* m_ckbTimeSyn;
    QLabel* m_lbLinkMode;
    QComboBox* m_cmbLinkMode;
    QLabel* m_lbStayTime;
    QSpinBox* m_sbTourTime;
    QLabel* m_lbSecond;
    QLabel* m_lbCfgList;
    QTreeWidget* m_channelList;
    QToolButton* m_btnDelete;
    QToolButton* m_btnInsert;
    QToolButton* m_btnUpdate;
    QToolButton* m_btnSave;
    QToolButton* m_btnClose;
};
