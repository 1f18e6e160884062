#include "CNetIPFiliter.h"

#include "AddressBindings.h"
#include "CMessageBox.h"
#include "CMyIpAddrEdit.h"
#include "FancyMessageBox.h"
#include "Form.h"

#include <QApplication>
#include <QHeaderView>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QStandardItemModel>
#include <QTableView>

namespace {

enum RestrictType { BlackList = 0, WhiteList = 1 };
enum Column { NumberColumn = 0, AddressColumn = 1 };

constexpr int kRowHeight = 20;

} // namespace

CNetIPFiliter::CNetIPFiliter(QWidget* parent)
    : ConfigPage("CNetIPFiliter", parent)
    , m_restrictType(form::comboBox("comboBoxRestrictType", {tr("Black list"), tr("White list")}))
    , m_address(form::make<CMyIpAddrEdit>("lineEditIPAddress"))
    , m_table(form::make<QTableView>("tableViewIPAddressList"))
    , m_model(new QStandardItemModel(0, 2, this))
{
    auto& enable = fields().check(tr("Enable"), &Record::enable, "checkBoxEnableIPFiliter");
    auto* add = form::button(tr("Add"), "NormalFunctionToolButton");
    auto* remove = form::button(tr("Delete"), "NormalFunctionToolButton");
    enable.enables({m_restrictType, m_address, add, remove, m_table});
    m_restrictType->setMaximumWidth(150);

    m_model->setHorizontalHeaderLabels({tr("No."), tr("IP")});
    m_table->setModel(m_model);
    form::setUpTable(m_table);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(NumberColumn, 60); // room for the sort indicator
    m_table->setColumnWidth(AddressColumn, 200);
    m_table->setMaximumWidth(300);
    form::nameScrollBars(m_table);

    connect(add, &QToolButton::clicked, this, &CNetIPFiliter::onAddIPAddress);
    connect(remove, &QToolButton::clicked, this, &CNetIPFiliter::onDeleteIPAddress);
    connect(m_restrictType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CNetIPFiliter::onCurrentChangedIndexRestrictType);

    setForm(form::column(
        {
            enable.control(),
            form::row({form::label(tr("Restrict Type")), m_restrictType, form::stretch}),
            form::row({form::grow(m_address), add, remove}),
            form::grow(m_table),
        },
        15));
}

NetworkIPv4 (&CNetIPFiliter::shownList())[64]
{
    return m_restrictType->currentIndex() == BlackList ? m_lists.bannedList : m_lists.trustList;
}

void CNetIPFiliter::fill()
{
    m_lists = record();
    {
        const QSignalBlocker quiet(m_restrictType);
        m_restrictType->setCurrentIndex(BlackList);
    }
    showList();
}

// The lists go back as they came unless Add or Delete changed them.
bool CNetIPFiliter::store()
{
    std::copy(std::begin(m_lists.bannedList), std::end(m_lists.bannedList), record().bannedList);
    std::copy(std::begin(m_lists.trustList), std::end(m_lists.trustList), record().trustList);
    return true;
}

void CNetIPFiliter::onCurrentChangedIndexRestrictType(int)
{
    showList();
}

void CNetIPFiliter::showList()
{
    m_model->removeRows(0, m_model->rowCount());
    if (m_restrictType->currentIndex() < 0)
        return;
    for (const NetworkIPv4 address : shownList()) {
        if (address != 0)
            appendRow(static_cast<quint32>(Local2Net(static_cast<int>(address))));
    }
}

void CNetIPFiliter::appendRow(quint32 address)
{
    auto* number = new QStandardItem(QString::number(m_model->rowCount() + 1));
    number->setTextAlignment(Qt::AlignCenter);
    number->setCheckable(true);
    number->setCheckState(Qt::Unchecked);
    auto* text = new QStandardItem(QHostAddress(address).toString());
    text->setTextAlignment(Qt::AlignCenter);
    m_model->appendRow({number, text});
    m_table->setRowHeight(m_model->rowCount() - 1, kRowHeight);
}

// The table's addresses fill the shown list from its start; the slots behind them are emptied.
void CNetIPFiliter::storeShownList()
{
    NetworkIPv4(&list)[64] = shownList();
    for (int slot = 0; slot < 64; ++slot) {
        const QString text =
            slot < m_model->rowCount() ? m_model->item(slot, AddressColumn)->text() : QString("0.0.0.0");
        list[slot] = static_cast<NetworkIPv4>(Local2Net(static_cast<int>(QHostAddress(text).toIPv4Address())));
    }
}

// This computer's own address on the black list would shut it out of the device.
bool CNetIPFiliter::mayBlock(quint32 address) const
{
    for (const QHostAddress& own : QNetworkInterface::allAddresses()) {
        bool isIPv4 = false;
        if (own.toIPv4Address(&isIPv4) == address && isIPv4) {
            return CMessageBox::question(QApplication::activeWindow(), tr("Prompt"),
                                         tr("Are you sure to put your computer's IP into blacklist?"), tr("Yes"),
                                         tr("No"))
                   == 0;
        }
    }
    return true;
}

void CNetIPFiliter::onAddIPAddress()
{
    bool empty = false;
    const std::optional<quint32> typed = editors::ipv4Of(m_address, &empty);
    if (empty) {
        refuse(m_address, tr("Please input IpAdress"));
        return;
    }
    // A partly filled address counts as 0.0.0.0, which an empty slot already holds.
    const quint32 address = typed.value_or(0);
    if (m_restrictType->currentIndex() == BlackList && !mayBlock(address))
        return;
    const auto stored = static_cast<NetworkIPv4>(Local2Net(static_cast<int>(address)));
    for (int slot = 0; slot < 64; ++slot) {
        if (m_lists.bannedList[slot] == stored) {
            refuse(m_address, tr("IP is existed in BannedList !"));
            return;
        }
        if (m_lists.trustList[slot] == stored) {
            refuse(m_address, tr("IP is existed in TrustList !"));
            return;
        }
    }
    if (m_model->rowCount() >= static_cast<int>(std::size(m_lists.bannedList))) {
        FancyMessageBox::showMessage(tr("The list holds at most 64 addresses"));
        return;
    }
    appendRow(address);
    storeShownList();
}

void CNetIPFiliter::onDeleteIPAddress()
{
    QList<int> ticked;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row, NumberColumn)->checkState() == Qt::Checked)
            ticked.prepend(row);
    }
    if (ticked.isEmpty()) {
        refuse(m_table, tr("Please select one item!"));
        return;
    }
    for (const int row : ticked)
        m_model->removeRow(row);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        m_model->item(row, NumberColumn)->setText(QString::number(row + 1));
        m_model->item(row, NumberColumn)->setCheckState(Qt::Unchecked);
    }
    storeShownList();
}
