// Controls that are made, named, labelled and bound to their field in one call:
//
//     auto& form = fields();
//     auto& server = form.text(tr("Server"), &Record::serverName, "lineEditServerAddr");
//     auto& port = form.number(tr("Port"), &Record::port, "lineEditServerPort").port();
//     form.check(tr("Enable"), &Record::enable, "checkBoxEnable").enables({server, port});
//     setForm(form::rows({{server.label(), server}, {port.label(), port}}));
#pragma once

#include "Bindings.h"
#include "Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include <deque>
#include <memory>
#include <type_traits>

namespace form {
QComboBox* switchBox(const QString& name); // ConfigPage.h
} // namespace form

class FieldBase {
public:
    virtual ~FieldBase() = default;
};

// A control with its label and its binding. It stands for its control in layouts and in lists of widgets. The
// modifiers are those of Binding; those that only fit a line edit compile only on one.
template <class Control>
class Field : public FieldBase {
    template <class C>
    using IfLineEdit = std::enable_if_t<std::is_base_of_v<QLineEdit, C>, int>;

public:
    Field(Control* control, QLabel* label, Binding& binding)
        : m_control(control)
        , m_label(label)
        , m_binding(binding)
    {
    }

    Control* control() const { return m_control; }
    // Null for a check box, which carries its own text.
    QLabel* label() const { return m_label; }
    Binding& binding() { return m_binding; }

    operator Control*() const { return m_control; }   // NOLINT(google-explicit-constructor): stands for its control
    operator form::Item() const { return m_control; } // NOLINT(google-explicit-constructor)

    Field& labelNamed(const QString& name)
    {
        if (m_label)
            m_label->setObjectName(name);
        return *this;
    }

    Field& enables(const Widgets& widgets) { return apply(&Binding::enables, widgets); }
    Field& disables(const Widgets& widgets) { return apply(&Binding::disables, widgets); }
    Field& offeredIf(Condition condition, const Widgets& companions = {})
    {
        m_binding.offeredIf(std::move(condition), companions);
        return *this;
    }
    Field& savedIf(Condition condition) { return apply(&Binding::savedIf, std::move(condition)); }
    Field& require(Condition condition, const QString& message)
    {
        m_binding.require(std::move(condition), message);
        return *this;
    }
    Field& atLeast(int minimum, const QString& message)
    {
        m_binding.atLeast(minimum, message);
        return *this;
    }
    Field& atMost(int maximum, const QString& message)
    {
        m_binding.atMost(maximum, message);
        return *this;
    }
    Field& asFlag()
    {
        m_binding.asFlag();
        return *this;
    }
    Field& countingFrom(int first, int step = 1)
    {
        m_binding.countingFrom(first, step);
        return *this;
    }
    Field& converting(Binding::Conversion toControl, Binding::Conversion toField)
    {
        m_binding.converting(std::move(toControl), std::move(toField));
        return *this;
    }

    // For a number in a line edit
    template <class C = Control, IfLineEdit<C> = 0>
    Field& range(int minimum, int maximum)
    {
        m_binding.range(minimum, maximum);
        return *this;
    }
    template <class C = Control, IfLineEdit<C> = 0>
    Field& port()
    {
        m_binding.port();
        return *this;
    }

private:
    template <class Modifier, class Argument>
    Field& apply(Modifier modifier, Argument&& argument)
    {
        (m_binding.*modifier)(std::forward<Argument>(argument));
        return *this;
    }

    Control* m_control;
    QLabel* m_label;
    Binding& m_binding;
};

// Makes the fields of a form over a Record. A field is given as a pointer to a member of the record, or as anything
// that Bindings::bind takes: a reference into the record, or a function that returns the field's address. Each field
// lives as long as its builder.
template <class Record>
class FieldBuilder {
public:
    FieldBuilder(Bindings& bindings, Record& record)
        : m_bindings(bindings)
        , m_record(record)
    {
    }

    // A text in a character array, as long as the array can hold in bytes.
    template <class FieldRef>
    Field<QLineEdit>& text(const QString& label, FieldRef&& field, const QString& name)
    {
        return add(form::lineEdit(name), label, std::forward<FieldRef>(field));
    }
    // A number in a line edit.
    template <class FieldRef>
    Field<QLineEdit>& number(const QString& label, FieldRef&& field, const QString& name)
    {
        return add(form::lineEdit(name), label, std::forward<FieldRef>(field));
    }
    // A text that is shown as dots.
    template <class FieldRef>
    Field<QLineEdit>& password(const QString& label, FieldRef&& field, const QString& name)
    {
        return add(form::passwordEdit(name), label, std::forward<FieldRef>(field));
    }
    // A flag, whose lowest bit is the box; the label is the box's own text.
    template <class FieldRef>
    Field<QCheckBox>& check(const QString& label, FieldRef&& field, const QString& name)
    {
        return add(form::checkBox(name, label), QString(), std::forward<FieldRef>(field));
    }
    // A list, which stands for the data of its items or, when they have none, for their positions.
    template <class FieldRef>
    Field<QComboBox>& choice(const QString& label, FieldRef&& field, const QString& name, const QStringList& items = {})
    {
        return add(form::comboBox(name, items), label, std::forward<FieldRef>(field));
    }
    // "OFF" and "ON".
    template <class FieldRef>
    Field<QComboBox>& onOff(const QString& label, FieldRef&& field, const QString& name)
    {
        return add(form::switchBox(name), label, std::forward<FieldRef>(field));
    }
    template <class FieldRef>
    Field<QSpinBox>& spin(const QString& label, FieldRef&& field, const QString& name, int minimum, int maximum)
    {
        return add(form::spinBox(name, minimum, maximum), label, std::forward<FieldRef>(field));
    }
    template <class FieldRef>
    Field<QSlider>& slider(const QString& label, FieldRef&& field, const QString& name, int minimum, int maximum)
    {
        auto* control = form::make<QSlider>(name, Qt::Horizontal);
        control->setRange(minimum, maximum);
        return add(control, label, std::forward<FieldRef>(field));
    }

private:
    template <class Control, class FieldRef>
    Field<Control>& add(Control* control, const QString& label, FieldRef&& field)
    {
        Binding& binding = bindField(control, std::forward<FieldRef>(field));
        auto made = std::make_unique<Field<Control>>(control, label.isEmpty() ? nullptr : form::label(label), binding);
        Field<Control>& added = *made;
        m_fields.push_back(std::move(made));
        return added;
    }

    template <class Control, class FieldRef>
    Binding& bindField(Control* control, FieldRef&& field)
    {
        if constexpr (std::is_member_object_pointer_v<std::decay_t<FieldRef>>)
            return m_bindings.bind(control, m_record.*field);
        else
            return m_bindings.bind(control, std::forward<FieldRef>(field));
    }

    Bindings& m_bindings;
    Record& m_record;
    std::deque<std::unique_ptr<FieldBase>> m_fields;
};
