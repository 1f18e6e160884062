/*
 * Shows the tour projects as a grid of cards and passes requests to add, edit or remove one to the
 * editor or to CGlobalLogic. Cards come and go only with the projectAdded and projectRemoved
 * signals, not with the click that asked for it, while the editor's projectEdited refreshes a card
 * directly. m_cards is the state behind the grid, and placeCards() lays it out again when a card
 * is added or removed.
 */
#include "CTourConfigWidget.h"

#include "CGlobalLogic.h"
#include "CTourNodeWidget.h"
#include "CTourProjectConfig.h"
#include "FancyMessageBox.h"
#include "Form.h"

#include <QScrollArea>

namespace {

constexpr int kCardsPerRow = 6;

} // namespace

CTourConfigWidget::CTourConfigWidget(QWidget* parent)
    : QWidget(parent)
    , m_grid(new QGridLayout)
    , m_addButton(form::make<QToolButton>("AddTourNodeButton"))
{
    setObjectName("MainWidget_CTourConfigWidget");
    m_addButton->setFixedSize(150, 115);
    m_addButton->setToolTip(tr("Add"));
    m_grid->setSpacing(form::kMargin);
    m_grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* scroller = new QScrollArea;
    scroller->setWidgetResizable(true);
    scroller->setWidget(form::box(m_grid));
    form::fill(this, form::column({form::group(tr("Config Tour List"), form::column({scroller}), "ButtonPanelGroup")}),
               QMargins(38, 18, 38, 18));
    placeCards();

    CGlobalLogic* logic = CGlobalLogic::Instance();
    connect(m_addButton, &QToolButton::clicked, this, &CTourConfigWidget::onAddProject);
    connect(logic, &CGlobalLogic::projectAdded, this, &CTourConfigWidget::onProjectAdded);
    connect(logic, &CGlobalLogic::projectRemoved, this, &CTourConfigWidget::onProjectRemoved);
    // Must follow the connections: the return value is unused, so existing projects can reach the
    // page only through the signals.
    logic->getTourProjectList();
}

void CTourConfigWidget::onAddProject()
{
    onEditProject(CTourProjectConfig::kNewProject);
}

void CTourConfigWidget::onEditProject(int id)
{
    // Created at first use and then kept, so projectEdited is connected just once.
    if (!m_editor) {
        m_editor = new CTourProjectConfig(this);
        connect(m_editor, &CTourProjectConfig::projectEdited, this, &CTourConfigWidget::onProjectEdited);
    }
    // On failure initProject() has already told the operator, and an editor that is open keeps its
    // present project.
    if (m_editor->initProject(id)) {
        m_editor->show();
        m_editor->raise();
    }
}

void CTourConfigWidget::onRemoveProject(int id)
{
    // While a tour runs, removal is refused for every project, not just the one being shown.
    if (CGlobalLogic::Instance()->isTouring())
        FancyMessageBox::showMessage(tr("please stop tour first"));
    else
        CGlobalLogic::Instance()->removeTourProject(id);
}

void CTourConfigWidget::onProjectAdded(const tagHalden_ProjectInfo& project)
{
    // A reference into the map: an unknown id gets a null entry, which is filled below before
    // placeCards() puts every entry in the grid. A known id only has its card refreshed.
    CTourNodeWidget*& card = m_cards[project.projectId];
    if (!card) {
        card = new CTourNodeWidget(this);
        connect(card, &CTourNodeWidget::edit, this, &CTourConfigWidget::onEditProject);
        connect(card, &CTourNodeWidget::remove, this, &CTourConfigWidget::onRemoveProject);
        placeCards();
    }
    card->init(project);
}

void CTourConfigWidget::onProjectEdited(const tagHalden_ProjectInfo& project)
{
    if (CTourNodeWidget* card = m_cards.value(project.projectId))
        card->init(project);
}

void CTourConfigWidget::onProjectRemoved(int id)
{
    // Later, because the card's own button is still at work.
    if (CTourNodeWidget* card = m_cards.take(id)) {
        // take() has removed the card from the map, so it gets no new place; it is hidden now
        // because deletion waits for the event loop.
        card->hide();
        card->deleteLater();
    }
    placeCards();
}

// Places follow the ascending ids of the map, with the add button last. With 7 cards the button
// has place 7, which is row 1, column 1.
void CTourConfigWidget::placeCards()
{
    int place = 0;
    const auto put = [&](QWidget* widget) {
        m_grid->removeWidget(widget);
        m_grid->addWidget(widget, place / kCardsPerRow, place % kCardsPerRow, Qt::AlignBottom);
        ++place;
    };
    for (CTourNodeWidget* card : qAsConst(m_cards))
        put(card);
    put(m_addButton);
}
