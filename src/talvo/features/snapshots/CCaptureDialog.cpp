/*
 * Builds the dialog that shows a captured picture with its device, channel, time, format and size.
 * The constructor lays out the widgets once, and setImage() fills them anew for each picture, so
 * one dialog can serve many snapshots. setImage() has to succeed before the dialog is shown. Save
 * and Cancel only end the dialog as accepted or rejected; what happens to the file is up to the
 * caller.
 */
#include "CCaptureDialog.h"

#include "CGlobalLogic.h"
#include "FixedText.h"
#include "Form.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTextEdit>

namespace {

constexpr QSize kDialogSize(800, 500);
constexpr QSize kPreviewSize(471, 330);

// Plain text, because a device name is data: with Qt's automatic format, markup in a name would be
// rendered instead of shown.
QLabel* valueLabel(const QString& name)
{
    QLabel* label = form::label({}, name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// Asks why the picture is kept. Nothing stores the answer, so it stays hidden.
QWidget* createReasonBox()
{
    auto* reason = form::make<QTextEdit>("textEditReason", CCaptureDialog::tr("Daily maintenance"));
    reason->setMaximumHeight(150);
    reason->setContextMenuPolicy(Qt::NoContextMenu);
    reason->selectAll();
    QWidget* box = form::box(form::column({form::label(CCaptureDialog::tr("Reason:"), "labelReson"), reason}));
    box->hide();
    return box;
}

} // namespace

void Ui_CCaptureDialog::setupUi(QDialog* dialog)
{
    Picture = form::label({}, "Picture");
    Picture->setMinimumSize(kPreviewSize);
    Picture->setAlignment(Qt::AlignCenter);
    groupBoxPic = form::group({}, form::column({Picture}), "groupBoxPic");

    // The labels are created and stored in their members while this list is being built.
    QGridLayout* details = form::rows({
        {CCaptureDialog::tr("Device:"), labelDeviceName = valueLabel("labelDeviceName")},
        {CCaptureDialog::tr("Channel:"), labelChannel = valueLabel("labelChannel")},
        {CCaptureDialog::tr("Time:"), labelDateTime = valueLabel("labelDateTime")},
        {CCaptureDialog::tr("Format:"), labelFormat = valueLabel("labelFormat")},
        {CCaptureDialog::tr("Size:"), labelSize = valueLabel("labelSize")},
    });
    details->setVerticalSpacing(20);

    lineEditSavePath = form::lineEdit("lineEditSavePath");
    // Disabled because the file already lies in this folder: the field shows the place and doesn't
    // offer a choice.
    lineEditSavePath->setEnabled(false);
    toolButtonSave = form::primaryButton(CCaptureDialog::tr("Save"), "CommonToolButton");
    toolButtonCancel = form::button(CCaptureDialog::tr("Cancel"), "CommonToolButton");

    QLayout* side = form::column({form::space(40), details, form::stretch, createReasonBox()});
    form::fill(dialog, form::column({
                           form::grow(form::row({groupBoxPic, form::grow(side)}, form::kMargin)),
                           form::row({CCaptureDialog::tr("Save Path:"), form::grow(lineEditSavePath), toolButtonSave,
                                      toolButtonCancel}),
                       }));
}

CCaptureDialog::CCaptureDialog(QWidget* parent)
    : CBoxDialog("CCaptureDlg", parent, Draggable)
{
    setWindowTitle(tr("Capture Infomation"));
    setFixedSize(kDialogSize);
    m_ui.setupUi(this);
    connect(m_ui.toolButtonSave, &QToolButton::clicked, this, &CCaptureDialog::onSavePicure);
    connect(m_ui.toolButtonCancel, &QToolButton::clicked, this, &CCaptureDialog::onCancel);
}

// The unnamed result is ignored; whether the file can be read decides. Device and channel are set
// first, so after -1 they belong to the failed snapshot while the other fields still describe the
// picture before it.
int CCaptureDialog::setImage(long deviceId, int channel, int, const QString& path)
{
    Halden_DeviceInfo device;
    CGlobalLogic::Instance()->getDeviceInfo(deviceId, &device);
    m_ui.labelDeviceName->setText(FixedText::read(device.deviceName));
    m_ui.labelChannel->setNum(channel + 1);

    QImageReader reader(path);
    // Asked before read(), since the reader may no longer report a format once the picture has
    // been consumed.
    const QByteArray format = reader.format().toUpper();
    const QImage picture = reader.read();
    if (picture.isNull())
        return -1;

    const QFileInfo file(path);
    // A group box takes a single ampersand as the mark of a shortcut key, so each one in the file
    // name is doubled.
    m_ui.groupBoxPic->setTitle(file.fileName().replace('&', "&&"));
    // The clock at loading, not a time read from the file.
    m_ui.labelDateTime->setText(QDateTime::currentDateTime().toString("yyyy-MM-dd,hh:mm:ss"));
    m_ui.labelFormat->setText(format == "JPEG" ? "JPG" : format);
    m_ui.labelSize->setText(QStringLiteral("%1*%2").arg(picture.width()).arg(picture.height()));
    m_ui.lineEditSavePath->setText(file.path());
    // Fits the picture into the preview without distortion: 1920 by 1080 becomes 471 by 264.
    // Smaller pictures are enlarged.
    m_ui.Picture->setPixmap(
        QPixmap::fromImage(picture.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    return 0;
}
