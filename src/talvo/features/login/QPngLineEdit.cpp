#include "QPngLineEdit.h"

#include "CStyleManager.h"
#include "Form.h"

namespace {

constexpr int kPictureSize = 40;

void dress(QToolButton* button, const QString& picture)
{
    button->setFixedSize(kPictureSize, kPictureSize);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QToolButton{border-image: url(\"%1\");}").arg(CStyleManager::path(picture)));
}

} // namespace

QPngLineEdit::QPngLineEdit(QLineEdit* edit, const QString& picture, const QString& togglePicture)
    : QToolButton(edit)
{
    dress(this, "/icons/" + picture);
    QHBoxLayout* row = form::row({this, form::stretch});
    form::fill(edit, row, 0);
    edit->setTextMargins(kPictureSize, 1, togglePicture.isEmpty() ? 1 : kPictureSize, 1);
    if (togglePicture.isEmpty())
        return;

    auto* toggle = form::make<QToolButton>("PasswordToolButton");
    dress(toggle, "/icons/" + togglePicture + "_unselect.png");
    toggle->setCheckable(true);
    row->addWidget(toggle);
    connect(toggle, &QToolButton::clicked, this, &QPngLineEdit::clickedRightBtn);
}
