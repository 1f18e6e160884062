#pragma once

#include <QList>
#include <QVariant>

#include <functional>
#include <vector>

class QWidget;

using Widgets = QList<QWidget*>;
using Condition = std::function<bool()>;

// Ties one control to one field of a record. The field is written only when the control has changed since it was shown,
// so a value that the control cannot show, and the bytes behind the end of a text, go back as they came.
class Binding {
public:
    // Either end, read and written in the same terms: a number, a text or a byte array.
    struct End {
        std::function<QVariant()> get; // invalid when there is no value
        std::function<void(const QVariant&)> set;
    };
    using Conversion = std::function<int(int)>;

    struct EnableRule {
        Widgets widgets;
        Condition holds;
    };

    Binding(QWidget* widget, End control, End field);

    // The widgets can be used only while the control is on (checked, or not at its first item), or only while it is
    // off.
    Binding& enables(const Widgets& widgets);
    Binding& disables(const Widgets& widgets);

    // Unless the condition holds the control is hidden, unchecked and unsaved. The companions go with it; without any,
    // its whole line of the grid does.
    Binding& offeredIf(Condition condition, const Widgets& companions = {});
    // Unless the condition holds the control is neither checked nor saved.
    Binding& savedIf(Condition condition);
    // A save is refused with the message unless the condition holds.
    Binding& require(Condition condition, const QString& message);

    // For numbers
    Binding& range(int minimum, int maximum); // of a line edit; what is typed short of it is raised when saved
    Binding& port();                          // 1 to 65535, corrected while typing
    Binding& atLeast(int minimum, const QString& message);
    Binding& atMost(int maximum, const QString& message);
    Binding& countingFrom(int first, int step = 1); // the field is first + step * what the control shows
    Binding& asFlag();                              // only the field's lowest bit counts
    Binding& converting(Conversion toControl, Conversion toField);

    QWidget* widget() const { return m_widget; }
    void show();
    // Empty when the control's value may be saved.
    QString complaint() const;
    void store();
    // Whether store() would write the field.
    bool isEdited() const;
    const std::vector<EnableRule>& enableRules() const { return m_enableRules; }

private:
    struct Check {
        Condition passes;
        QString message;
    };

    bool isSaved() const;
    int number() const { return m_control.get().toInt(); }

    QWidget* m_widget;
    End m_control;
    End m_field;
    QVariant m_shown;
    Condition m_offered;
    Widgets m_companions;
    Condition m_saved;
    std::vector<Check> m_checks;
    std::vector<EnableRule> m_enableRules;
};
