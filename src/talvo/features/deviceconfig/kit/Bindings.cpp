#include "Bindings.h"

#include "AddressBindings.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "TextBindings.h"

#include <QAbstractSlider>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

bool hasItemData(const QComboBox* list)
{
    return list->itemData(0).isValid();
}

QString channelItemText(int channel, bool on)
{
    const QString name = Bindings::tr("Channel") + QString::number(channel + 1);
    return on ? name + ' ' + Bindings::tr("Enable") : name;
}

void setChannelItem(QComboBox* list, int channel, bool on)
{
    list->setItemText(channel, channelItemText(channel, on));
    list->setItemData(channel, on);
}

// A list of channels is as wide as its last item switched on, and a little more for a font that draws wider, so that
// ticking a box cuts no text.
void fitLongestChannelItem(QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QFontMetrics metrics = list->fontMetrics();
    const int longest = metrics.horizontalAdvance(channelItemText(std::max(list->count() - 1, 0), true));
    const QSize text(longest + longest / 16 + 1, metrics.height());
    list->setMinimumWidth(list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, list).width());
}

} // namespace

Binding& Bindings::add(QWidget* widget, Binding::End control, Binding::End field)
{
    return m_bindings.emplace_back(widget, std::move(control), std::move(field));
}

Binding::End Bindings::numberControl(QAbstractButton* button)
{
    connect(button, &QAbstractButton::toggled, this, &Bindings::updateEnabled);
    return {[button] { return QVariant(button->isChecked() ? 1 : 0); },
            [button](const QVariant& value) { button->setChecked(value.toInt() != 0); }};
}

Binding::End Bindings::numberControl(QComboBox* list)
{
    connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this, &Bindings::updateEnabled);
    return {[list] {
                if (list->currentIndex() < 0)
                    return QVariant();
                return hasItemData(list) ? list->currentData() : QVariant(list->currentIndex());
            },
            [list](const QVariant& value) {
                const int position = hasItemData(list) ? list->findData(value) : value.toInt();
                list->setCurrentIndex(value.isValid() ? position : -1);
            }};
}

Binding::End Bindings::numberControl(QAbstractSlider* slider)
{
    connect(slider, &QAbstractSlider::valueChanged, this, &Bindings::updateEnabled);
    return {[slider] { return QVariant(slider->value()); },
            [slider](const QVariant& value) { slider->setValue(value.toInt()); }};
}

Binding::End Bindings::numberControl(QSpinBox* spinBox)
{
    connect(spinBox, qOverload<int>(&QSpinBox::valueChanged), this, &Bindings::updateEnabled);
    return {[spinBox] { return QVariant(spinBox->value()); },
            [spinBox](const QVariant& value) { spinBox->setValue(value.toInt()); }};
}

Binding::End Bindings::numberControl(QLineEdit* edit)
{
    connect(edit, &QLineEdit::textChanged, this, &Bindings::updateEnabled);
    return {[edit] { return QVariant(edit->text().toInt()); },
            [edit](const QVariant& value) { edit->setText(value.toString()); }};
}

Binding::End Bindings::textControl(QLineEdit* edit, int maxBytes)
{
    // A field holds bytes, of which a character may take several; the edit's own validator counts too.
    if (!qobject_cast<const editors::ByteLimit*>(edit->validator()))
        editors::limitBytes(edit, maxBytes + 1);
    connect(edit, &QLineEdit::textChanged, this, &Bindings::updateEnabled);
    return {[edit] { return QVariant(edit->text()); },
            [edit](const QVariant& value) { edit->setText(value.toString()); }};
}

Binding& Bindings::addAddress(CMyIpAddrEdit* edit, Binding::End field, const QString& message)
{
    return editors::addIPv4(*this, edit, std::move(field), message, editors::EmptyAddress::Refused);
}

Binding& Bindings::addChannels(QComboBox* list, QAbstractButton* box, const std::function<char*()>& flags, int capacity,
                               std::function<int()> channelCount)
{
    const auto showChosen = [list, box] { box->setChecked(list->currentData().toBool()); };
    connect(list, qOverload<int>(&QComboBox::currentIndexChanged), box, showChosen);
    connect(box, &QAbstractButton::toggled, list, [list](bool on) { setChannelItem(list, list->currentIndex(), on); });

    Binding::End control{[list] {
                             QByteArray chosen;
                             for (int channel = 0; channel < list->count(); ++channel)
                                 chosen.append(list->itemData(channel).toBool() ? '\1' : '\0');
                             return QVariant(chosen);
                         },
                         [list, showChosen](const QVariant& value) {
                             list->clear();
                             for (const char flag : value.toByteArray()) {
                                 list->addItem({});
                                 setChannelItem(list, list->count() - 1, flag != 0);
                             }
                             fitLongestChannelItem(list);
                             showChosen();
                         }};
    Binding::End field{[flags, capacity, channelCount = std::move(channelCount)] {
                           return QVariant(QByteArray(flags(), std::clamp(channelCount(), 0, capacity)));
                       },
                       [flags, capacity](const QVariant& value) {
                           if (char* target = flags())
                               std::copy_n(value.toByteArray().leftJustified(capacity, '\0').constData(), capacity,
                                           target);
                       }};
    return add(list, std::move(control), std::move(field));
}

void Bindings::enableWhen(const Widgets& widgets, Condition condition)
{
    m_enableRules.push_back({widgets, std::move(condition)});
}

void Bindings::updateEnabled()
{
    QHash<QWidget*, bool> usable;
    const auto weigh = [&usable](const std::vector<Binding::EnableRule>& rules) {
        for (const Binding::EnableRule& rule : rules) {
            const bool holds = rule.holds();
            for (QWidget* widget : rule.widgets)
                usable[widget] = usable.value(widget, true) && holds;
        }
    };
    weigh(m_enableRules);
    for (const Binding& binding : m_bindings)
        weigh(binding.enableRules());

    for (auto entry = usable.cbegin(); entry != usable.cend(); ++entry)
        entry.key()->setEnabled(entry.value());
}

void Bindings::show()
{
    for (Binding& binding : m_bindings)
        binding.show();
    updateEnabled();
}

bool Bindings::isEdited() const
{
    return std::any_of(m_bindings.begin(), m_bindings.end(), [](const Binding& binding) { return binding.isEdited(); });
}

bool Bindings::store()
{
    for (const Binding& binding : m_bindings) {
        if (const QString complaint = binding.complaint(); !complaint.isEmpty())
            return refuse(binding.widget(), complaint);
    }
    for (Binding& binding : m_bindings) {
        if (binding.isEdited()) {
            binding.store();
            ++m_writes;
        }
    }
    return true;
}

bool refuse(QWidget* control, const QString& message)
{
    FancyMessageBox::showMessage(message);
    if (control)
        control->setFocus(Qt::OtherFocusReason);
    return false;
}
