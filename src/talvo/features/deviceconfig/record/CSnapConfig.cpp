#include "CSnapConfig.h"

#include "RecordPlanGrid.h"

namespace {

constexpr int kFewestPictures = 1;
constexpr int kMostPictures = 3;

} // namespace

CSnapConfig::CSnapConfig(QWidget* parent)
    : ConfigPage("CSnapConfig", parent)
    , m_plan(new RecordPlanGrid)
{
    auto& count =
        fields().number(tr("Pre Snap"), &Record::preSnapCount, "lineEditPreRecord").labelNamed("labelPreRecord");
    QLineEdit* edit = count;
    form::acceptNumbers(edit, kFewestPictures, kMostPictures);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    // Held to the range as it is typed; an emptied edit shows the fewest at once.
    connect(edit, &QLineEdit::textChanged, this, [edit](const QString& text) {
        const int typed = text.toInt();
        if (typed < kFewestPictures || typed > kMostPictures)
            edit->setText(QString::number(std::clamp(typed, kFewestPictures, kMostPictures)));
    });

    m_plan->bind(bindings(), record().snapMode, record().sheet, record().kindMasks);
    setForm(form::column({
        form::grid({{count.label(), count, form::label(tr("Pictures"), "labelSeconds")}}),
        m_plan,
    }));
}
