#include "Binding.h"

#include "Form.h"

namespace {

constexpr int kLastPort = 65535;

} // namespace

Binding::Binding(QWidget* widget, End control, End field)
    : m_widget(widget)
    , m_control(std::move(control))
    , m_field(std::move(field))
{
}

Binding& Binding::enables(const Widgets& widgets)
{
    m_enableRules.push_back({widgets, [this] { return number() != 0; }});
    return *this;
}

Binding& Binding::disables(const Widgets& widgets)
{
    m_enableRules.push_back({widgets, [this] { return number() == 0; }});
    return *this;
}

Binding& Binding::offeredIf(Condition condition, const Widgets& companions)
{
    m_offered = std::move(condition);
    m_companions = companions;
    return *this;
}

Binding& Binding::savedIf(Condition condition)
{
    m_saved = std::move(condition);
    return *this;
}

Binding& Binding::require(Condition condition, const QString& message)
{
    m_checks.push_back({std::move(condition), message});
    return *this;
}

Binding& Binding::range(int minimum, int maximum)
{
    auto* edit = qobject_cast<QLineEdit*>(m_widget);
    Q_ASSERT(edit);
    form::acceptNumbers(edit, minimum, maximum);
    m_field.set = [=, set = m_field.set](const QVariant& typed) {
        const int value = std::clamp(typed.toInt(), minimum, maximum);
        edit->setText(QString::number(value));
        set(value);
    };
    return *this;
}

Binding& Binding::port()
{
    auto* edit = qobject_cast<QLineEdit*>(m_widget);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        const int typed = text.toInt();
        if (typed < 1 || typed > kLastPort)
            edit->setText(QString::number(std::clamp(typed, 1, kLastPort)));
    });
    return range(1, kLastPort);
}

Binding& Binding::atLeast(int minimum, const QString& message)
{
    return require([this, minimum] { return number() >= minimum; }, message);
}

Binding& Binding::atMost(int maximum, const QString& message)
{
    return require([this, maximum] { return number() <= maximum; }, message);
}

Binding& Binding::countingFrom(int first, int step)
{
    return converting([=](int stored) { return static_cast<int>((qint64(stored) - first) / step); },
                      [=](int shown) { return first + step * shown; });
}

Binding& Binding::asFlag()
{
    return converting([](int stored) { return stored & 1; }, [](int shown) { return shown != 0 ? 1 : 0; });
}

Binding& Binding::converting(Conversion toControl, Conversion toField)
{
    m_field.get = [get = m_field.get, toControl = std::move(toControl)] {
        const QVariant stored = get();
        return stored.isValid() ? QVariant(toControl(stored.toInt())) : stored;
    };
    m_field.set = [set = m_field.set, toField = std::move(toField)](const QVariant& shown) {
        set(toField(shown.toInt()));
    };
    return *this;
}

void Binding::show()
{
    m_control.set(m_field.get());
    m_shown = m_control.get();
    if (!m_offered)
        return;
    const bool offered = m_offered();
    if (m_companions.isEmpty())
        form::setRowVisible(m_widget, offered);
    for (QWidget* widget : m_companions + Widgets{m_widget})
        widget->setVisible(offered);
}

bool Binding::isSaved() const
{
    return (!m_offered || m_offered()) && (!m_saved || m_saved());
}

QString Binding::complaint() const
{
    if (!isSaved())
        return {};
    const auto failed =
        std::find_if(m_checks.begin(), m_checks.end(), [](const Check& check) { return !check.passes(); });
    return failed == m_checks.end() ? QString() : failed->message;
}

bool Binding::isEdited() const
{
    const QVariant value = m_control.get();
    return isSaved() && value.isValid() && value != m_shown;
}

void Binding::store()
{
    if (!isEdited())
        return;
    const QVariant value = m_control.get();
    m_field.set(value);
    m_shown = m_control.get();
}
