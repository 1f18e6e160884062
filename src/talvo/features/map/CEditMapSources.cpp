/*
 * Collects a picture path and a name and hands both over through the addMap signal. The usual way
 * in is browseAndExec, which asks for the picture before the dialog appears. The dialog creates no
 * map itself: the receiver of the signal does that, and cancelling sends nothing.
 */
#include "CEditMapSources.h"

#include "FancyMessageBox.h"
#include "Form.h"

#include <QFileDialog>
#include <QPushButton>

CEditMapSources::CEditMapSources(QWidget* parent)
    : CBoxDialog("CEditMapSources", parent)
    , m_path(form::lineEdit("filepath"))
    , m_name(form::lineEdit("mapName", 16))
{
    setWindowTitle(tr("Add Map"));
    resize(545, 182);

    m_path->setReadOnly(true);
    m_path->setContextMenuPolicy(Qt::NoContextMenu);
    m_name->setContextMenuPolicy(Qt::NoContextMenu);
    m_name->setMaximumWidth(150);

    const auto button = [](const QString& text) {
        auto* made = form::make<QPushButton>("NormalControlButton", text);
        // Otherwise a push button in a dialog becomes the default one when it gets the focus, and
        // Enter would press it instead of OK.
        made->setAutoDefault(false);
        made->setMinimumWidth(80);
        return made;
    };
    QPushButton* browse = button(tr("Browse"));
    QPushButton* ok = button(tr("OK"));
    QPushButton* cancel = button(tr("Cancel"));

    form::fill(this, form::column({
                         form::rows({
                             {tr("Picture"), form::row({form::grow(m_path), browse})},
                             {tr("Name"), m_name},
                         }),
                         form::stretch,
                         form::buttonRow({ok, cancel}),
                     }));
    ok->setDefault(true);
    m_name->setFocus();

    connect(browse, &QPushButton::clicked, this, [this] { setFile(choosePicture(this)); });
    connect(ok, &QPushButton::clicked, this, &CEditMapSources::on_ok_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString CEditMapSources::choosePicture(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, tr("Browse"), QDir::currentPath(), "*.png *.xpm *.jpg *.bmp");
}

void CEditMapSources::setFile(const QString& path)
{
    m_path->setText(path);
}

void CEditMapSources::browseAndExec()
{
    // The file dialog belongs to the parent widget here, because this dialog is not visible yet.
    setFile(choosePicture(parentWidget()));
    if (!m_path->text().isEmpty())
        exec();
}

void CEditMapSources::on_ok_clicked()
{
    // The path can be empty even after browseAndExec, since cancelling a later Browse clears the
    // field through setFile.
    if (m_path->text().isEmpty()) {
        FancyMessageBox::showMessage(tr("The path of picture is empty!"));
    } else if (m_name->text().isEmpty()) {
        FancyMessageBox::showMessage(tr("The name of picture is empty!"));
    } else {
        // A directly connected receiver finishes before the dialog closes. The dialog closes
        // whatever the outcome, so a refused name means starting again.
        emit addMap(m_path->text(), m_name->text());
        accept();
    }
}
