#include "ConfigPage.h"

#include "EntryChooser.h"
#include "Form.h"

#include <records/config/Commands.h>

#include <QScopedValueRollback>
#include <QSlider>

#include <cstring>

namespace {

constexpr int kCompactWidth = 780;
constexpr int kFormMargin = 20;

} // namespace

ConfigFormPage::ConfigFormPage(const QString& className, DeviceConfigCommand command, int recordSize, QWidget* parent)
    : CConfigPageBase(parent)
    , m_form(new QWidget(this))
    , m_recordSize(recordSize)
{
    setObjectName("DeviceConfigWidget_" + className);
    void* record = nullptr;
    init(command, &record, recordSize);
}

void ConfigFormPage::setForm(QLayout* layout, Fit fit)
{
    form::fill(m_form, layout, 0);
    if (fit == Fit::Filling) {
        form::fill(this, form::column({m_form}), kFormMargin);
        return;
    }
    m_form->setMaximumWidth(kCompactWidth);
    QHBoxLayout* line = form::row({form::grow(m_form)});
    line->addStretch();
    form::fill(this, form::column({line, form::stretch}, 0), kFormMargin);
}

void ConfigFormPage::onUpdateConfig(int command, long device, int channel, char* data, int result)
{
    if (!isOwnAnswer(command, device, channel))
        return;
    qDebug() << "Update" << objectName();
    m_hasRecord = result > 0;
    if (!m_hasRecord) // or the page would show another device's settings
        std::fill_n(buffer(), m_recordSize, 0);
    m_form->setEnabled(m_hasRecord);
    {
        const QScopedValueRollback filling(m_filling, true);
        prepare();
        m_bindings.show();
        fill();
        m_bindings.updateEnabled();
    }
    settle();
    CConfigPageBase::onUpdateConfig(command, device, channel, data, result);
}

void ConfigFormPage::onSaveConfig()
{
    if (isLoaded() && m_bindings.store() && store()) {
        settle();
        CConfigPageBase::onSaveConfig();
    }
}

void ConfigFormPage::settle()
{
    m_settledWrites = m_bindings.writes();
    m_settled = QByteArray(buffer(), m_recordSize);
    m_bindings.settle();
}

bool ConfigFormPage::hasUnsentEdits() const
{
    if (!isLoaded())
        return false;
    const bool written =
        m_settled.size() == m_recordSize && std::memcmp(m_settled.constData(), buffer(), m_recordSize) != 0;
    return m_bindings.isEdited() || m_bindings.writes() != m_settledWrites || written || hasOwnEdits();
}

bool ConfigFormPage::isWritten(const char* part, std::size_t size) const
{
    const std::ptrdiff_t offset = part - buffer();
    if (offset < 0 || offset + static_cast<std::ptrdiff_t>(size) > m_settled.size())
        return false;
    return std::memcmp(m_settled.constData() + offset, part, size) != 0;
}

QStringList ConfigFormPage::editedEntries() const
{
    QStringList entries;
    for (const EntryChooser* chooser : findChildren<const EntryChooser*>()) {
        if (chooser->serves(m_bindings))
            entries += chooser->editedEntries();
    }
    return entries;
}

namespace form {

QComboBox* switchBox(const QString& name)
{
    return comboBox(name, {ConfigFormPage::tr("OFF"), ConfigFormPage::tr("ON")});
}

QComboBox* numberBox(const QString& name, int first, int last)
{
    QComboBox* list = comboBox(name);
    setNumbers(list, first, last);
    return list;
}

void setNumbers(QComboBox* list, int first, int last)
{
    list->clear();
    for (int number = first; number <= last; ++number)
        list->addItem(QString::number(number), number);
}

QSlider* slider(const QString& name, int minimum, int maximum, int value)
{
    auto* slider = make<QSlider>(name, Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    return slider;
}

QLabel* valueLabel(QSlider* slider, const QString& name)
{
    QLabel* value = label(QString::number(slider->value()), name);
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance("0000"));
    QObject::connect(slider, &QSlider::valueChanged, value, qOverload<int>(&QLabel::setNum));
    return value;
}

} // namespace form
