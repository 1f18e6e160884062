/*
 * Builds a row of user cards with the add button behind the last. Cards are made only in
 * onUserAdded, on CGlobalLogic's signal; onAddUser asks for a user but makes no card itself.
 * m_cards holds the cards in the order of the row, and each change to it is followed by
 * updateAddButton.
 */
#include "CUserListWidget.h"

#include "CGlobalLogic.h"
#include "CUserInfoWidget.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"

#include <QScrollArea>

namespace {
constexpr int kMaxUsers = 5;
constexpr int kLastOperatorNumber = 254;
constexpr int kEveryRight = 0xffff; // those of later versions too
} // namespace

CUserListWidget::CUserListWidget(QWidget* parent)
    : QWidget(parent)
    , m_add(form::make<QToolButton>("AddUserButton"))
    , m_row(form::row({m_add, form::stretch}))
{
    m_add->setFixedSize(150, 115);
    m_add->setToolTip(tr("Add"));
    m_add->setAccessibleName(tr("Add"));

    auto* cards = new QScrollArea;
    cards->setFrameShape(QFrame::NoFrame);
    cards->setWidgetResizable(true);
    cards->setWidget(form::box(form::column({m_row, form::stretch})));
    form::fill(this, form::column({form::group(tr("User List"), form::column({cards}), "ButtonPanelGroup")}),
               QMargins(38, 18, 38, 18));

    connect(m_add, &QToolButton::clicked, this, &CUserListWidget::onAddUser);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::userAdded, this, &CUserListWidget::onUserAdded);
    // The signal is connected first, so that no user reported during this call is missed.
    CGlobalLogic::Instance()->getUserList();
}

void CUserListWidget::onUserAdded(const Halden_UserInfo& user)
{
    auto* card = new CUserInfoWidget;
    // With two cards the row is card, card, button, stretch, and index 2 puts the new card before
    // the button. This relies on m_cards not having grown yet.
    m_row->insertWidget(m_cards.size(), card);
    m_cards << card;
    card->initWithInfo(user);
    connect(card, &CUserInfoWidget::removeUser, this, &CUserListWidget::onUserRemoved);
    updateAddButton();
}

void CUserListWidget::onAddUser()
{
    // This start value lets the loop begin. It tries operator, operator2 and so on up to
    // operator254, and stops at the first result that is not a taken name, whether success or
    // failure.
    int result = ClientResult::UserNameExists;
    for (int number = 1; number <= kLastOperatorNumber && result == ClientResult::UserNameExists; ++number) {
        const QString name = number == 1 ? QStringLiteral("operator") : QStringLiteral("operator%1").arg(number);
        result = CGlobalLogic::Instance()->addUser(name, {}, kEveryRight);
    }
    if (result <= 0)
        FancyMessageBox::showMessage(tr("The user could not be added."));
}

void CUserListWidget::onUserRemoved(long userId)
{
    const auto found = std::find_if(m_cards.begin(), m_cards.end(), [userId](const CUserInfoWidget* card) {
        return card->userInfo().userId == userId;
    });
    if (found == m_cards.end())
        return;
    CUserInfoWidget* card = *found;
    if (!CGlobalLogic::Instance()->removeUser(FixedText::read(card->userInfo().userName))) {
        FancyMessageBox::showMessage(tr("The user could not be removed."));
        return;
    }

    m_cards.erase(found);
    m_row->removeWidget(card);
    card->hide();
    // The card sent the signal being handled here, so it may be deleted only after its own code
    // has returned.
    card->deleteLater();
    updateAddButton();
}

void CUserListWidget::updateAddButton()
{
    m_add->setHidden(m_cards.size() >= kMaxUsers);
}
