/*
 * Offers three buttons, each of which stores its choice and closes the dialog. All close it with
 * reject(), so the result of exec() says nothing and the caller must read GetClickType(), which
 * stays Closed if no button was used.
 */
#include "CDownloadByTimeFinishedDialog.h"

#include "Form.h"

CDownloadByTimeFinishedDialog::CDownloadByTimeFinishedDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
{
    form::fill(this,
               form::column({choice(tr("Open file path"), OpenFilePath),
                             choice(tr("Continue download"), ContinueDownload), choice(tr("Cancel"), Cancelled)}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* CDownloadByTimeFinishedDialog::choice(const QString& text, ClickType type)
{
    QToolButton* button = form::button(text, "CommonToolButton");
    button->setMinimumSize(155, 30);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(button, &QToolButton::clicked, this, [this, type] {
        m_clickType = type;
        reject();
    });
    return button;
}
