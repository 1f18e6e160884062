#include "RecordSearchPanel.h"

#include "CDeviceTreeWidget.h"
#include "DateTimeField.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "RecordLook.h"

#include <records/client/RecordingRecords.h>

#include <QPainter>

namespace {

constexpr int kSwatchSize = 16;

QIcon swatch(int recordType)
{
    QPixmap picture(kSwatchSize, kSwatchSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // "All" has a stripe of each type's colour.
    constexpr int stripeWidth = kSwatchSize / RecordType::Manual;
    for (int stripe = 0; stripe < RecordType::Manual; ++stripe) {
        painter.setClipRect(stripe * stripeWidth, 0, stripeWidth, kSwatchSize);
        painter.setBrush(RecordLook::typeColor(recordType == RecordType::All ? stripe + 1 : recordType));
        painter.drawRoundedRect(picture.rect(), 3, 3);
    }
    painter.end();
    QIcon icon(picture);
    icon.addPixmap(picture, QIcon::Selected); // not to be tinted
    return icon;
}

} // namespace

RecordSearchPanel::RecordSearchPanel(QWidget* parent, DeviceTreeType treeType)
    : QWidget(parent)
    , m_tree(new CDeviceTreeWidget(this, treeType))
    , m_type(form::comboBox("comboBoxType"))
    , m_begin(RecordLook::timeEdit("dateTimeEditBegin", QDate::currentDate().startOfDay()))
    , m_end(RecordLook::timeEdit("dateTimeEditEnd", QDateTime(QDate::currentDate(), QTime(23, 59, 59))))
{
    m_type->setIconSize({kSwatchSize, kSwatchSize});
    for (int type = RecordType::All; type <= RecordType::Manual; ++type)
        m_type->addItem(swatch(type), RecordLook::typeName(type), type);

    QToolButton* search = form::primaryButton(tr("Search"), "DeviceTreeTitleButton");
    search->setFixedHeight(30);
    search->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QGridLayout* fields = form::rows({{tr("Type"), m_type}, {tr("Begin"), m_begin}, {tr("End"), m_end}});
    fields->setSpacing(4);
    form::fill(this, form::column({form::grow(m_tree), fields, search}, 6), QMargins(2, 4, 2, 0));

    connect(search, &QToolButton::clicked, this, &RecordSearchPanel::onSearch);
    connect(m_tree, &CDeviceTreeWidget::channelSelected, this, &RecordSearchPanel::onGetedSearchedChannel);
    connect(m_tree, &CDeviceTreeWidget::noticeHasSelectedChannels, this, &RecordSearchPanel::noticeHasSelectedChannels);
}

QDateTime RecordSearchPanel::beginTime() const
{
    return m_begin->dateTime();
}

QDateTime RecordSearchPanel::endTime() const
{
    return m_end->dateTime();
}

int RecordSearchPanel::recordType() const
{
    return m_type->currentData().toInt();
}

void RecordSearchPanel::setCurrentRecordType(int code)
{
    m_type->setCurrentIndex(std::max(m_type->findData(code), 0));
}

void RecordSearchPanel::onChangeRecordPannelType(int type)
{
    m_panelType = type;
    if (type == RECORD_PANEL_TIME)
        m_end->setDate(m_begin->date());
}

bool RecordSearchPanel::checkSpan()
{
    if (beginTime().secsTo(endTime()) < 0) {
        FancyMessageBox::showMessage(tr("The begin time should be earlier than the end time!"));
        return false;
    }
    if (m_panelType == RECORD_PANEL_TIME && m_begin->date() != m_end->date()) {
        FancyMessageBox::showMessage(tr("Time mode can only search a day of record!"));
        m_end->setDate(m_begin->date());
        return false;
    }
    return true;
}
