#include "CChannelNameSet.h"

#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"

#include <QGridLayout>

namespace {

constexpr QSize kCellSize(120, 25);
constexpr QSize kGapSize(30, 25);
constexpr QSize kButtonSize(75, 30);
constexpr int kButtonRowHeight = 30;

QWidget* gap(QSize size)
{
    auto* widget = new QWidget;
    widget->setFixedSize(size);
    return widget;
}

QWidget* filler()
{
    auto* widget = new QWidget;
    widget->setFixedHeight(kButtonRowHeight);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return widget;
}

} // namespace

CChannelNameSet::CChannelNameSet(QWidget* parent)
    : CBoxDialog("CChannelNameSet", parent)
{
    setWindowTitle(tr("ChannelName Setting"));
}

void CChannelNameSet::setDataInfo(const tagHalden_ChannelNameConfigAll& names, int total)
{
    m_names = names;
    m_total = std::clamp(total, 0, kConfigChannels);
    iniContent();
}

void CChannelNameSet::iniContent()
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(40, 60, 40, 20); // the rows begin below the title band
    grid->setSpacing(10);
    m_edits.clear();
    for (int i = 0; i < m_total; ++i) {
        QLabel* label = form::label(tr("ChannelName") + QString::number(i + 1));
        label->setFixedSize(kCellSize);
        QLineEdit* edit = form::lineEdit(QString("lineEditChannelName%1").arg(i + 1));
        edit->setFixedSize(kCellSize);
        edit->setText(FixedText::read(m_names.names[i]));
        m_edits << edit;
        connect(edit, &QLineEdit::textChanged, this, &CChannelNameSet::onChannelNameChanged);
        const int row = i / 2;
        if (i % 2 == 0) {
            grid->addWidget(label, row, 0);
            grid->addWidget(edit, row, 1);
            grid->addWidget(gap(kGapSize), row, 2);
        } else {
            grid->addWidget(label, row, 3);
            grid->addWidget(edit, row, 4);
        }
    }
    QToolButton* ok = form::button(tr("OK"));
    QToolButton* cancel = form::button(tr("Cancel"));
    ok->setFixedSize(kButtonSize);
    cancel->setFixedSize(kButtonSize);
    connect(ok, &QToolButton::clicked, this, &CChannelNameSet::onBtnOk);
    connect(cancel, &QToolButton::clicked, this, &CChannelNameSet::onBtnCancel);
    QHBoxLayout* buttons = form::row({filler(), ok, cancel, filler()}, 10);
    grid->addLayout(buttons, (m_total + 1) / 2, 0, 1, 5);
    delete layout();
    setLayout(grid);
}

bool CChannelNameSet::isTooLong(const QString& name) const
{
    return name.toUtf8().size() > kLongestName;
}

void CChannelNameSet::onChannelNameChanged(const QString& text)
{
    if (isTooLong(text))
        FancyMessageBox::showMessage(tr("The channel name is too long!"));
}

void CChannelNameSet::onBtnOk()
{
    // A slot holds no more, and a name is never cut; one that came full goes back as it came.
    for (int i = 0; i < m_edits.size(); ++i) {
        QLineEdit* edit = m_edits[i];
        if (isTooLong(edit->text()) && edit->text() != FixedText::read(m_names.names[i])) {
            FancyMessageBox::showMessage(tr("The channel name is too long!"));
            edit->setFocus();
            return;
        }
    }
    accept();
}

void CChannelNameSet::onBtnCancel()
{
    close();
}

void CChannelNameSet::getDataInfo(tagHalden_ChannelNameConfigAll* out) const
{
    if (!out)
        return;
    *out = m_names;
    // An untouched name goes back byte for byte, though its slot may have no room left for a zero.
    for (int i = 0; i < m_edits.size(); ++i) {
        if (m_edits[i]->text() != FixedText::read(m_names.names[i]))
            FixedText::write(out->names[i], m_edits[i]->text());
    }
}
