#include "ConfigSheet.h"

#include "CConfigPageBase.h"
#include "Form.h"

#include <QScrollArea>

ConfigSheet::ConfigSheet(CConfigPageBase* page, QWidget* parent)
    : ConfigSheet(Content{scrolling(page)}, parent)
{
    m_page = page;
    follow(page);
}

ConfigSheet::ConfigSheet(Content content, QWidget* parent)
    : QWidget(parent)
    , m_title(form::heading({}, "ConfigSheetTitle"))
    , m_subject(form::label({}, "ConfigSheetSubject"))
    , m_apply(form::button(tr("Apply")))
    , m_ok(form::primaryButton(tr("OK")))
{
    m_subject->setTextFormat(Qt::PlainText);
    m_subject->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QToolButton* cancel = form::button(tr("Cancel"));
    QFrame* card = form::card(form::column({content.widget}));
    card->layout()->setContentsMargins(3, 3, 3, 3);
    form::fill(this,
               form::column({form::row({m_title, form::grow(m_subject)}, 14), form::grow(card),
                             form::buttonRow({m_apply, m_ok, cancel})},
                            10),
               QMargins(6, 4, form::kMargin, 4));

    connect(m_apply, &QToolButton::clicked, this, &ConfigSheet::onApply);
    connect(m_ok, &QToolButton::clicked, this, &ConfigSheet::onOk);
    connect(cancel, &QToolButton::clicked, this, &ConfigSheet::onCancel);
}

QWidget* ConfigSheet::scrolling(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setWidget(page);
    page->setAutoFillBackground(false);
    return area;
}

void ConfigSheet::setTitle(const QString& title, const QString& subject)
{
    m_title->setText(title);
    m_subject->setText(subject);
}

void ConfigSheet::follow(const CConfigPageBase* page)
{
    connect(page, &CConfigPageBase::loadedChanged, this, &ConfigSheet::updateButtons);
}

void ConfigSheet::updateButtons()
{
    const CConfigPageBase* page = currentPage();
    for (QToolButton* button : {m_apply, m_ok}) {
        button->setVisible(!page || page->hasSettings());
        button->setEnabled(!page || page->isLoaded());
    }
}

void ConfigSheet::onApply()
{
    if (CConfigPageBase* page = currentPage())
        page->apply();
}

void ConfigSheet::onOk()
{
    if (currentPage()->apply(CConfigPageBase::Then::Leave))
        emit returnToMainPanel();
}

QList<CConfigPageBase*> ConfigSheet::pages() const
{
    if (m_page)
        return {m_page};
    return {};
}

QList<CConfigPageBase*> ConfigSheet::editedPages() const
{
    QList<CConfigPageBase*> edited;
    for (CConfigPageBase* page : pages()) {
        if (page->hasEdits())
            edited.append(page);
    }
    if (CConfigPageBase* shown = currentPage(); edited.removeOne(shown))
        edited.prepend(shown);
    return edited;
}

void ConfigSheet::dropEdits()
{
    if (m_page)
        m_page->dropEdits();
}

void ConfigSheet::onCancel()
{
    dropEdits();
    emit returnToMainPanel();
}
