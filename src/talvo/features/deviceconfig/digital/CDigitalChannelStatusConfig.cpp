#include "CDigitalChannelStatusConfig.h"

#include "Cells.h"
#include "Form.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace {

enum StatusColumn { Name, MaxResolution, CurrentResolution, Status };

constexpr const char* kStates[] = {
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Offline"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "ExceedMaxLink"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "None"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "NoConfig"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "NoLogin"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "NoConnect"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "Connected"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "UnKnown"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "ForbitLocalIP"),
    QT_TRANSLATE_NOOP("CDigitalChannelStatusConfig", "LoginFailed"),
};

} // namespace

CDigitalChannelStatusConfig::CDigitalChannelStatusConfig(QWidget* parent)
    : ConfigPage("CDigitalChannelStatusConfig", parent)
    , m_model(new QStandardItemModel(this))
    , m_table(form::make<QTableView>("tableViewDigitalChannelStatus"))
{
    m_model->setHorizontalHeaderLabels(
        {tr("Channel"), tr("Max Resolution"), tr("Current Resolution"), tr("Connect Status")});
    form::setUpTable(m_table);
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setMinimumHeight(300);
    m_table->setMaximumWidth(750);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionsClickable(false);
    header->setSortIndicatorShown(false);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignCenter); // over the centred cells
    // Never narrower than the header's text, which a larger font would otherwise clip.
    const int widths[] = {100, 150, 150, 150};
    for (int column = Name; column <= Status; ++column) {
        const QString title = m_model->headerData(column, Qt::Horizontal).toString();
        header->resizeSection(
            column, std::max(widths[column], header->fontMetrics().horizontalAdvance(title) + 2 * form::kMargin));
    }
    m_table->verticalHeader()->hide();
    setForm(form::column({m_table}), Fit::Filling);
}

QString CDigitalChannelStatusConfig::statusText(const QString& status)
{
    for (const char* state : kStates) {
        if (status == QLatin1String(state))
            return tr(state);
    }
    return status;
}

void CDigitalChannelStatusConfig::fill()
{
    m_model->setRowCount(0);
    const QString unknown = tr("UnKnown");
    for (const tagHalden_NetDecorderChnStatus& channel : record().channels) {
        const std::string_view name = records::textOf(channel.ChannelName);
        if (name.empty())
            break;
        const QString maximum = QString::fromUtf8(records::textOf(channel.MaxResolution).data(),
                                                  int(records::textOf(channel.MaxResolution).size()));
        const QString current = QString::fromUtf8(records::textOf(channel.CurResolution).data(),
                                                  int(records::textOf(channel.CurResolution).size()));
        const std::string_view status = records::textOf(channel.Status);
        m_model->appendRow({
            digital::readOnlyCell(digital::localText(name)),
            digital::readOnlyCell(maximum == "Unknown" || maximum == "0x0" ? unknown : maximum),
            digital::readOnlyCell(current == "Unknown" ? unknown : QString(current).replace("0x0", unknown)),
            digital::readOnlyCell(statusText(digital::localText(status))),
        });
    }
}
