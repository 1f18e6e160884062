/*
 * Builds the step pages of an alarm plan from device trees and tables. On the source page the
 * tree's signals drive the table: one empties it, the other adds a row for a channel, labelled
 * with the alarm type chosen at that moment. The type is kept as a text that follows the combo,
 * and no row is added while the combo stands at its first entry. The linkage pages share one
 * builder and one column list, and a tab widget holds them both.
 */
#include "NewPlanPages.h"

#include "CDeviceTreeWidget.h"
#include "CGlobalLogic.h"
#include "FixedText.h"
#include "Form.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>

namespace {

// The width is a minimum, since fixedTable() widens a column whose header needs more.
struct Column {
    QString header;
    int width;
};

// A table that only the program fills: no editing, no selection.
QTableView* fixedTable(QStandardItemModel* model, const QList<Column>& columns)
{
    // The table gets its parent from the layout it is added to, so a caller has to put it into
    // one.
    auto* table = new QTableView;
    QStringList headers;
    for (const Column& column : columns)
        headers << column.header;
    // The labels create the model's columns, and the table has sections to size only once it shows
    // that model. Labels, model and widths therefore have to come in this order.
    model->setHorizontalHeaderLabels(headers);
    table->setModel(model);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Never narrower than the header's text.
    for (int column = 0; column < columns.size(); ++column)
        table->setColumnWidth(column,
                              std::max(columns[column].width, table->horizontalHeader()->sectionSizeHint(column)));
    table->setSelectionMode(QAbstractItemView::NoSelection);
    form::nameScrollBars(table);
    return table;
}

// The same columns under the other page's name, for a translation.
[[maybe_unused]] constexpr const char* kAlarmOutputColumns[] = {
    QT_TRANSLATE_NOOP("CNewPlanLinkageAlarmOutput", "Linkage Channel"),
    QT_TRANSLATE_NOOP("CNewPlanLinkageAlarmOutput", "Video"),
    QT_TRANSLATE_NOOP("CNewPlanLinkageAlarmOutput", "Record"),
    QT_TRANSLATE_NOOP("CNewPlanLinkageAlarmOutput", "Preset"),
    QT_TRANSLATE_NOOP("CNewPlanLinkageAlarmOutput", "Remaining time(s)"),
    QT_TRANSLATE_NOOP("CNewPlanLinkageAlarmOutput", "Operation"),
};

// The columns of both linkage tables, each page translating them under its own name.
QList<Column> linkageColumns(const char* page)
{
    // The macro yields the plain source text under one page's name for the translation tools. The
    // lookup below uses the page passed in, so a header changed here must also be changed in
    // kAlarmOutputColumns, or the alarm output page finds no translation for it.
    const std::pair<const char*, int> columns[] = {
        {QT_TRANSLATE_NOOP("CNewPlanLinkageChannel", "Linkage Channel"), 150},
        {QT_TRANSLATE_NOOP("CNewPlanLinkageChannel", "Video"), 70},
        {QT_TRANSLATE_NOOP("CNewPlanLinkageChannel", "Record"), 50},
        {QT_TRANSLATE_NOOP("CNewPlanLinkageChannel", "Preset"), 50},
        {QT_TRANSLATE_NOOP("CNewPlanLinkageChannel", "Remaining time(s)"), 70},
        {QT_TRANSLATE_NOOP("CNewPlanLinkageChannel", "Operation"), 50}};
    QList<Column> translated;
    for (const auto& [header, width] : columns)
        translated.append({QCoreApplication::translate(page, header), width});
    return translated;
}

// A tree of checkable channels beside the linkage table; nothing fills the table yet.
void buildLinkagePage(QWidget* page, const QList<Column>& columns)
{
    // The page must not have a layout yet, because this function installs one. The tree keeps its
    // 190 pixels and the table takes the rest of the width. The model belongs to the page, as a
    // view does not own its model.
    auto* tree = new CDeviceTreeWidget(page, DTT_ALARM_PLAN);
    tree->setFixedWidth(190);
    tree->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->addWidget(tree);
    layout->addWidget(fixedTable(new QStandardItemModel(page), columns));
}

QTabWidget* transparentTabs()
{
    auto* tabs = new QTabWidget;
    tabs->setStyleSheet("QTabWidget{background:transparent;}");
    tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return tabs;
}

} // namespace

// The combo is filled before its signal is connected, so onchangedAlarmType() does not run for the
// first entry. That fits the kept text, which starts out empty just as it is for index 0.
CNewPlanSource::CNewPlanSource(QWidget* parent)
    : QWidget(parent)
    , m_model(new QStandardItemModel(this))
    , m_alarmType(form::comboBox("comboBoxAlarmType"))
{
    // The combo's texts keep their old spelling, which the translations look up; the kept texts are right.
    m_alarmType->addItems({tr("Null"), tr("Cameca Masking"), tr("Motion Detect"), tr("Vdieo Loss"), tr("Disk Full"),
                           tr("Disk Error"), tr("External")});
    m_alarmType->setFixedSize(150, 25);
    QLabel* label = form::label(tr("Alarm Type"));
    label->setFixedSize(85, 25);
    auto* rest = new QWidget;
    rest->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setStyleSheet("QSplitter::handle { background-color: black }");

    auto* tree = new CDeviceTreeWidget(this, DTT_ALARM_PLAN);
    tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The order of these columns is that of the Column enum and of the cells written in
    // onchangedChannelCheck().
    m_table = fixedTable(m_model,
                         {{tr("No."), 40}, {tr("Channel Name"), 200}, {tr("Alarm Type"), 150}, {tr("Operation"), 150}});

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_alarmType, 0, 1);
    grid->addWidget(rest, 0, 2);
    grid->addWidget(splitter, 1, 0, 1, 3);
    // The tree spans the label and combo columns, whose fixed widths are 85 and 150, and the table
    // sits under the expanding filler in the third column.
    grid->addWidget(tree, 2, 0, 1, 2);
    grid->addWidget(m_table, 2, 2);

    connect(tree, &CDeviceTreeWidget::changedChannelCheck, this, &CNewPlanSource::onchangedChannelCheck);
    connect(m_alarmType, qOverload<int>(&QComboBox::currentIndexChanged), this, &CNewPlanSource::onchangedAlarmType);
    connect(tree, &CDeviceTreeWidget::clearSourcetable, this, &CNewPlanSource::onclearSourcetable);
}

// The tree empties the table and then names every checked channel, at each change of a check mark.
void CNewPlanSource::onclearSourcetable()
{
    qDebug() << "NewPlanSource---clearSpans";
    // Removing the rows keeps the header labels, which clear() would drop as well.
    m_model->removeRows(0, m_model->rowCount());
}

void CNewPlanSource::onchangedChannelCheck(long deviceId, int channel)
{
    // Index 0 is "Null" and -1 means no choice; neither lists a channel.
    if (m_alarmType->currentIndex() <= 0)
        return;

    // The new row goes to the end, and its number counts from 1. With two rows listed, channel 0
    // of a device named "Gate" becomes row 2 with the cells "3", "Gate/1", the type's text and an
    // empty operation.
    const int row = m_model->rowCount();
    m_model->insertRow(row);
    Halden_DeviceInfo device;
    CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device); // an unknown device leaves the name empty
    const QString name = FixedText::read(device.deviceName) + tr("/") + QString::number(channel + 1);
    const QStringList cells{QString::number(row + 1), name, m_alarmTypeText, tr("")};
    for (int column = 0; column < cells.size(); ++column) {
        // An inserted row has no items yet. setData() creates the item, so it has to run before
        // item(), which would otherwise return null.
        m_model->setData(m_model->index(row, column), cells[column], Qt::EditRole);
        QStandardItem* item = m_model->item(row, column);
        item->setTextAlignment(Qt::AlignCenter);
        item->setEditable(true);
    }
}

// Rows already listed keep their type; the next check change lists the new one.
void CNewPlanSource::onchangedAlarmType(int index)
{
    // The cases follow the order in which the constructor adds the combo's entries, so an entry
    // inserted there shifts every number after it. Index 0 and an empty selection reach the
    // default and clear the text.
    switch (index) {
    case 1:
        m_alarmTypeText = tr("Camera Masking");
        break;
    case 2:
        m_alarmTypeText = tr("Motion Detect");
        break;
    case 3:
        m_alarmTypeText = tr("Video Loss");
        break;
    case 4:
        m_alarmTypeText = tr("Disk Full");
        break;
    case 5:
        m_alarmTypeText = tr("Disk Error");
        break;
    case 6:
        m_alarmTypeText = tr("External");
        break;
    default:
        m_alarmTypeText.clear();
    }
}

CNewPlanLinkageChannel::CNewPlanLinkageChannel(QWidget* parent)
    : QWidget(parent)
{
    // The class name is also the translation context, so renaming the class means renaming the
    // context in the marked texts too.
    buildLinkagePage(this, linkageColumns(staticMetaObject.className()));
}

CNewPlanLinkageAlarmOutput::CNewPlanLinkageAlarmOutput(QWidget* parent)
    : QWidget(parent)
{
    buildLinkagePage(this, linkageColumns(staticMetaObject.className()));
}

CNewPlanLinkage::CNewPlanLinkage(QWidget* parent)
    : QWidget(parent)
{
    QTabWidget* tabs = transparentTabs();
    // addTab() moves the page into the tab widget, which becomes its owner in place of the parent
    // given at creation.
    const auto addPage = [&](QWidget* page, const QString& title) {
        page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        tabs->addTab(page, title);
    };
    addPage(new CNewPlanLinkageChannel(this), tr("Channel"));
    addPage(new CNewPlanLinkageAlarmOutput(this), tr("Alarm Output"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(tabs);
}

CNewPlanSetTime::CNewPlanSetTime(QWidget* parent)
    : QWidget(parent)
{
}
