/*
 * Builds a frameless dialog with its controls, and a delegate that rules the cells of its list.
 * The constructor makes the labels and buttons without text and has translations() fill them in,
 * which can run again later without losing the chosen link mode. The dialog watches the list's
 * viewport, so a drop passes through eventFilter() to onDropEvent() instead of reaching the tree.
 * The Close button and the title bar's close signal both end in onBtnCancel(), which rejects the
 * dialog.
 */
#include "CDigiChannelCfgPanel.h"

#include "CDialogTitle.h"
#include "CStyleManager.h"
#include "Form.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

CTreeGridDelegate::CTreeGridDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

// The lines go down first and the cell's content over them, so an opaque background, such as that
// of a selected row, can cover them. Save and restore keep the grey pen from carrying over into
// the base class's painting.
void CTreeGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(Qt::gray);
    painter->setPen(pen);
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

// Adds room for the lines around the content: a base hint of 40 x 16 becomes 42 x 22.
QSize CTreeGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(2, 6);
}

CDigiChannelCfgPanel::CDigiChannelCfgPanel(QWidget* parent)
    : QDialog(parent)
    , m_titlebar(new CDialogTitle(this))
{
    setObjectName("CDigiChannelCfgPanel");
    resize(361, 401);
    m_titlebar->setMinimumHeight(20);
    m_titlebar->initUI(CStyleManager::styleDir());
    m_titlebar->setTitle({});
    m_titlebar->hideMaxNormal();

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_lbChannel = form::label({}, "m_lbChannel"), 0, 0, 1, 2);
    grid->addWidget(m_cmbChannel = form::comboBox("m_cmbChannel"), 0, 2, 1, 2);
    grid->addWidget(m_ckbEnable = form::checkBox("m_ckbEnable"), 0, 4);
    grid->addWidget(m_ckbTimeSyn = form::checkBox("m_ckbTimeSyn"), 1, 2);
    grid->addWidget(m_lbLinkMode = form::label({}, "m_lbLinkMode"), 2, 0);
    grid->addWidget(m_cmbLinkMode = form::comboBox("m_cmbLinkMode"), 2, 2, 1, 2);
    grid->addWidget(m_lbStayTime = form::label({}, "m_lbStayTime"), 3, 0);
    grid->addWidget(m_sbTourTime = form::spinBox("m_sbTourTime", 10, 600), 3, 2);
    grid->addWidget(m_lbSecond = form::label({}, "m_lbSecond"), 3, 3);
    grid->addWidget(m_lbCfgList = form::label({}, "m_lbCfgList"), 4, 0);
    grid->addWidget(form::separator(), 4, 1, 1, 4);
    grid->addWidget(m_channelList = form::make<QTreeWidget>("m_channelList"), 5, 0, 1, 5);
    m_lbChannel->setMinimumWidth(85);
    m_cmbChannel->setMinimumWidth(100);
    m_cmbLinkMode->setMinimumWidth(140);
    m_sbTourTime->setFixedWidth(80);
    m_sbTourTime->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // sizePolicy() returns a copy, so the stretch takes effect only once the policy is set back.
    QSizePolicy stretch = m_ckbEnable->sizePolicy();
    stretch.setHorizontalStretch(2);
    m_ckbEnable->setSizePolicy(stretch);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch();
    for (QToolButton** button : {&m_btnDelete, &m_btnInsert, &m_btnUpdate, &m_btnSave, &m_btnClose}) {
        *button = form::button({});
        (*button)->setMinimumSize(60, 21);
        buttons->addWidget(*button);
    }
    m_btnDelete->setObjectName("m_btnDelete");
    m_btnInsert->setObjectName("m_btnInsert");
    m_btnUpdate->setObjectName("m_btnUpdate");
    m_btnSave->setObjectName("m_btnSave");
    m_btnClose->setObjectName("m_btnClose");
    grid->addLayout(buttons, 6, 0, 1, 5);

    auto* outer = new QVBoxLayout(this);
    // The single pixel at the left, top and right leaves the style sheet's 1px border uncovered.
    outer->setContentsMargins(1, 1, 1, 10);
    outer->addWidget(m_titlebar);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(9, 9, 9, 0);
    body->addLayout(grid);
    outer->addLayout(body);

    m_channelList->setColumnCount(3);
    m_channelList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_channelList->setDragDropMode(QAbstractItemView::DropOnly);
    m_channelList->setAcceptDrops(true);
    m_channelList->setIndentation(0);
    // A view does not take ownership of its delegate; the list as parent deletes it.
    m_channelList->setItemDelegate(new CTreeGridDelegate(m_channelList));
    // Drops on a scroll area arrive at its viewport, so a filter on the list itself would not see
    // them.
    m_channelList->viewport()->installEventFilter(this);
    m_channelList->header()->setDefaultAlignment(Qt::AlignCenter);
    // The third column gets no width, since a tree's header stretches its last section by default.
    m_channelList->setColumnWidth(0, 40);
    m_channelList->setColumnWidth(1, 140);
    form::nameScrollBars(m_channelList);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Has to follow the creation of all the controls, as it uses their pointers unchecked.
    translations();
    setStyleSheet("CDigiChannelCfgPanel{border:1px solid black;}");
    // An explicit hide lasts when the dialog is shown; the box still gets its text and enabled
    // state like the others.
    m_ckbTimeSyn->hide();

    connect(m_btnClose, &QToolButton::clicked, this, &CDigiChannelCfgPanel::onBtnCancel);
    connect(m_titlebar, &CDialogTitle::closed, this, &CDigiChannelCfgPanel::onBtnCancel);
}

void CDigiChannelCfgPanel::translations()
{
    m_lbChannel->setText(tr("Channel"));
    m_ckbEnable->setText(tr("Enable"));
    m_ckbTimeSyn->setText(tr("TimeSyn"));
    m_lbLinkMode->setText(tr("LinkMode"));
    m_lbStayTime->setText(tr("StayTime"));
    m_lbSecond->setText(tr("Second"));
    m_lbCfgList->setText(tr("ConfigureList"));
    m_channelList->setHeaderLabels({tr("No"), tr("ConfigureName"), tr("RemoteChannel")});
    // clear() drops the selection, so the index is taken first and put back: 1 stays 1, while the
    // empty box of the first call gives -1, which becomes 0.
    const int mode = m_cmbLinkMode->currentIndex();
    m_cmbLinkMode->clear();
    m_cmbLinkMode->addItems({tr("Single"), tr("Multiple")});
    m_cmbLinkMode->setCurrentIndex(std::max(mode, 0));
    m_btnDelete->setText(tr("Delete"));
    m_btnInsert->setText(tr("Insert"));
    m_btnUpdate->setText(tr("Update"));
    m_btnSave->setText(tr("save"));
    m_btnClose->setText(tr("Close"));
}

// The channel box, the enable box and the buttons are left out, so they stay usable when the
// settings are switched off.
void CDigiChannelCfgPanel::updateUIEnable(bool on)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_ckbTimeSyn, m_cmbLinkMode, m_sbTourTime, m_channelList})
        control->setEnabled(on);
}

void CDigiChannelCfgPanel::onDropEvent(QDropEvent* event)
{
    event->accept();
}

bool CDigiChannelCfgPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only the drop itself is taken; returning true ends its delivery, while drag enter and move
    // still reach the tree.
    if (watched == m_channelList->viewport() && event->type() == QEvent::Drop) {
        onDropEvent(static_cast<QDropEvent*>(event));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
