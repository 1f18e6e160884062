#pragma once

#include "Bindings.h"
#include "CConfigPageBase.h"
#include "FieldBuilder.h"

#include <records/config/Commands.h>

class QLabel;
class QLayout;
class QSlider;

// The steps that all pages share: take only their own answer, enable the form, fill it, check it and save it.
class ConfigFormPage : public CConfigPageBase {
    Q_OBJECT

public:
    void onUpdateConfig(int command, long device, int channel, char* data, int result) final;
    void onSaveConfig() final;
    // Its controls' edits, those already written to the record (as those of another entry are, or what a handler
    // writes at once) and those that the page keeps in rows of its own.
    bool hasUnsentEdits() const override;
    // Those of the page's entry choosers.
    QStringList editedEntries() const override;

protected:
    enum class Fit {
        Compact, // in the top left corner, no wider than is good to read
        Filling,
    };

    // The object name becomes "DeviceConfigWidget_" + className.
    ConfigFormPage(const QString& className, DeviceConfigCommand command, int recordSize, QWidget* parent);

    void setForm(QLayout* layout, Fit fit = Fit::Compact);
    Bindings& bindings() { return m_bindings; }
    void enableWhen(const Widgets& widgets, Condition condition)
    {
        m_bindings.enableWhen(widgets, std::move(condition));
    }
    // True while a record is being shown, so that a control's handler can tell that from the operator's doing.
    bool isFilling() const { return m_filling; }
    // False after a failed read, which leaves the form disabled and the record zeroed.
    bool hasRecord() const { return m_hasRecord; }

    // What a page does beyond its bindings.
    virtual void prepare() {}             // before they show the record: the place to fill lists
    virtual void fill() {}                // after they have
    virtual bool store() { return true; } // after they have written to the record; false keeps it from being sent
    // Edits that the page keeps in controls of its own, which store() is to write.
    virtual bool hasOwnEdits() const { return false; }
    // Whether this part of the record differs from the record as it came or was last sent.
    template <class Part>
    bool isWritten(const Part& part) const
    {
        return isWritten(reinterpret_cast<const char*>(&part), sizeof part);
    }

private:
    // The record as it is now is the one that came or was sent.
    void settle();
    bool isWritten(const char* part, std::size_t size) const;

    Bindings m_bindings;
    QWidget* m_form;
    int m_recordSize;
    bool m_hasRecord = false;
    bool m_filling = false;
    int m_settledWrites = 0; // as many fields had been written when the record came or was last sent
    QByteArray m_settled;    // the record as it came or was last sent
};

// The base of a page that edits the record of a command, whose type follows from the command table. README.md shows a
// whole one.
template <DeviceConfigCommand command>
class ConfigPage : public ConfigFormPage {
protected:
    using Record = ConfigRecord<command>;

    ConfigPage(const QString& className, QWidget* parent)
        : ConfigFormPage(className, command, sizeof(Record), parent)
    {
    }

    // It keeps its address for the life of the page.
    Record& record() { return *reinterpret_cast<Record*>(buffer()); }
    const Record& record() const { return *reinterpret_cast<const Record*>(buffer()); }
    // Makes the page's controls, bound to the record (FieldBuilder.h).
    FieldBuilder<Record>& fields() { return m_fields; }

    // Takes a pointer to a member of the record, besides the kinds of field that Bindings takes.
    template <class Control, class Field>
    Binding& bind(Control* control, Field&& field)
    {
        if constexpr (std::is_member_object_pointer_v<std::decay_t<Field>>)
            return bindings().bind(control, record().*field);
        else
            return bindings().bind(control, std::forward<Field>(field));
    }

private:
    FieldBuilder<Record> m_fields{bindings(), record()};
};

// A condition that holds while a flag of the record is set.
inline Condition isSet(const ConfigFlag& flag)
{
    return [&flag] { return (flag & 1) != 0; };
}

// Controls that many pages have.
namespace form {

QComboBox* switchBox(const QString& name); // "OFF" and "ON"
QComboBox* numberBox(const QString& name, int first, int last);
QSlider* slider(const QString& name, int minimum, int maximum, int value);
QLabel* valueLabel(QSlider* slider, const QString& name = {}); // follows the slider

// Replaces the list's items by the numbers, each of which is also its item's data.
void setNumbers(QComboBox* list, int first, int last);

} // namespace form
