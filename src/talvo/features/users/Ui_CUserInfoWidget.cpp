/*
 * Creates the widgets of a user card, stores them in the members that CUserInfoWidget works with,
 * and lays them out on the host. It connects no signals and leaves showing and hiding to
 * setEditStyle and initWithInfo, so it must run before both.
 */
#include "Ui_CUserInfoWidget.h"

#include "Form.h"

using namespace form;

namespace {

constexpr QSize kCardSize(236, 276);
// Shared by both password boxes, so a text that fits one also fits the other and the two can
// match.
constexpr int kMaxLength = 32;
constexpr int kPictureSize = 80;
constexpr int kMarkSize = 24;

QLineEdit* guardedPasswordEdit(const QString& name)
{
    QLineEdit* edit = passwordEdit(name, kMaxLength);
    // Keeps copy and paste from being offered on a right click; the key shortcuts are caught by
    // CUserInfoWidget's event filter.
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

// Showing or hiding it moves nothing else.
void keepRoomFor(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

void Ui_CUserInfoWidget::setupUi(QWidget* host)
{
    currentUserTag = iconButton("/buttons/checked.png", {}, "ButtonUserTag", kMarkSize);
    // The tag is a button only for its looks: it takes neither clicks nor focus.
    currentUserTag->setAttribute(Qt::WA_TransparentForMouseEvents);
    currentUserTag->setFocusPolicy(Qt::NoFocus);
    removeButton = make<QToolButton>("TabCloseButton");
    removeButton->setFixedSize(20, 20);
    removeButton->setAutoRaise(true);

    toolButtonUser = make<QToolButton>("UserButton");
    toolButtonUser->setFixedSize(kPictureSize, kPictureSize);
    toolButtonUser->setIconSize(toolButtonUser->size());
    toolButtonUser->setToolTip(tr("Click to Setup the User Rights."));

    lineEditName = lineEdit("lineEditName", kMaxLength);
    lineEditPassword = guardedPasswordEdit("lineEditPassword");
    toolButtonEdit = iconButton("/icons/edit.png", tr("Edit"), "EditDeviceButton", kMarkSize);
    labelConfirm = label(tr("Confirm:"), "labelConfirm");
    lineEditConfirmPsw = guardedPasswordEdit("lineEditConfirmPsw");
    labelConfirmRight = label("√", "labelConfirmRight");
    labelConfirmRight->setAlignment(Qt::AlignCenter);
    toolButtonOK = primaryButton(tr("OK"), "NormalFunctionToolButton");
    toolButtonCancel = button(tr("Cancel"), "NormalFunctionToolButton");
    // Without their room, hiding the tag or the remove button would shift the picture between the
    // stretches, and hiding the edit button would let the password box widen. The edit button's
    // room also holds the column in which the match mark appears.
    for (QWidget* widget : {currentUserTag, removeButton, toolButtonEdit})
        keepRoomFor(widget);

    QGridLayout* fields = rows({
        {label(tr("Name:"), "labelName"), lineEditName},
        {label(tr("Password:"), "labelPassword"), lineEditPassword, toolButtonEdit},
        {labelConfirm, lineEditConfirmPsw, labelConfirmRight},
    });
    fields->setHorizontalSpacing(kSpacing / 2);
    fill(host,
         column({card(column(
             {
                 row({align(currentUserTag, Qt::AlignTop), stretch, toolButtonUser, stretch,
                      align(removeButton, Qt::AlignTop)}),
                 fields,
                 row({stretch, toolButtonOK, toolButtonCancel, stretch}),
                 stretch,
             },
             kSpacing + 4))}),
         0);
    host->setFixedSize(kCardSize);
}
