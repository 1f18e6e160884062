#pragma once

#include "Binding.h"
#include "Fields.h"

#include <QObject>

#include <deque>
#include <type_traits>

class CMyIpAddrEdit;
class QAbstractButton;
class QAbstractSlider;
class QComboBox;
class QLineEdit;
class QSpinBox;

// The bindings of one form, and the rules for which of its widgets can be used.
//
// A field is an integer or a character array. It is given as a reference into the record or, where its place depends on
// what is selected, as a function that returns its address (null when there is none).
class Bindings : public QObject {
    Q_OBJECT

public:
    // A list stands for the data of its items or, when they have none, for their positions. A line edit holds a text or
    // a number, as its field does.
    template <class Control, class Field>
    Binding& bind(Control* control, Field&& field)
    {
        const auto locate = editors::locator(std::forward<Field>(field));
        using Value = std::remove_pointer_t<decltype(locate())>;
        if constexpr (std::is_array_v<Value>)
            return add(control, textControl(control, sizeof(Value) - 1), editors::textField(locate));
        else if constexpr (std::is_base_of_v<QAbstractButton, Control>)
            return add(control, numberControl(control), numberField(locate)).asFlag();
        else
            return add(control, numberControl(control), numberField(locate));
    }

    // An IPv4 address in network order. An incomplete one refuses the save with the message.
    template <class Field>
    Binding& bindAddress(CMyIpAddrEdit* edit, Field&& field, const QString& message)
    {
        return addAddress(edit, numberField(editors::locator(std::forward<Field>(field))), message);
    }

    // A list of the first channels of an array of flags, and a check box for the flag of the channel chosen in it.
    template <class Field>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved, which the check misses in a template
    Binding& bindChannels(QComboBox* list, QAbstractButton* box, Field&& flags, std::function<int()> channelCount)
    {
        const auto locate = editors::locator(std::forward<Field>(flags));
        using Flags = std::remove_pointer_t<decltype(locate())>;
        static_assert(std::is_array_v<Flags> && sizeof(std::remove_extent_t<Flags>) == 1);
        return addChannels(
            list, box, [locate] { return reinterpret_cast<char*>(locate()); }, sizeof(Flags), std::move(channelCount));
    }

    // For any other kind of control; call updateEnabled() when it changes.
    Binding& add(QWidget* widget, Binding::End control, Binding::End field);

    template <class Locate>
    static Binding::End numberField(Locate locate)
    {
        using Value = std::remove_pointer_t<decltype(locate())>;
        static_assert(std::is_integral_v<Value> && sizeof(Value) <= sizeof(int));
        return {[locate] {
                    const Value* field = locate();
                    return field ? QVariant(static_cast<int>(*field)) : QVariant();
                },
                [locate](const QVariant& value) {
                    if (Value* field = locate())
                        *field = static_cast<Value>(value.toInt());
                }};
    }

    // A widget can be used while all the conditions that name it hold. They are looked at after show() and whenever a
    // bound control changes.
    void enableWhen(const Widgets& widgets, Condition condition);
    void updateEnabled();

    void show();
    // Writes the changed controls to their fields. A failed check shows its message, focuses its control, writes
    // nothing and gives false.
    bool store();
    // Whether a control that would be saved has changed since it was shown or stored.
    bool isEdited() const;
    // How many fields store() has written so far.
    int writes() const { return m_writes; }
    // Tells that the record, as it is now, is the one that came or was sent.
    void settle() { emit settled(); }

signals:
    void settled();

private:
    Binding::End numberControl(QAbstractButton* button);
    Binding::End numberControl(QComboBox* list);
    Binding::End numberControl(QAbstractSlider* slider);
    Binding::End numberControl(QSpinBox* spinBox);
    Binding::End numberControl(QLineEdit* edit);
    Binding::End textControl(QLineEdit* edit, int maxBytes);
    Binding& addAddress(CMyIpAddrEdit* edit, Binding::End field, const QString& message);
    Binding& addChannels(QComboBox* list, QAbstractButton* box, const std::function<char*()>& flags, int capacity,
                         std::function<int()> channelCount);

    std::deque<Binding> m_bindings; // they keep their addresses
    std::vector<Binding::EnableRule> m_enableRules;
    int m_writes = 0;
};

// Turns down what the operator asked for: shows the message and focuses the control that it names, so that the
// operator can mend it at once. Always false, for a check to end with.
bool refuse(QWidget* control, const QString& message);
