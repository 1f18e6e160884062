#include "CDiskPartitionWidget.h"

#include "Bindings.h"
#include "Form.h"

namespace {

constexpr int kSmallestPartition = 1024;

} // namespace

CDiskPartitionWidget::CDiskPartitionWidget(QWidget* parent)
    : CBoxDialog("CDiskPartitionWidget", parent)
    , m_record{recordSize, form::lineEdit("lineEditRecordPartition")}
    , m_picture{pictureSize, form::lineEdit("lineEditPicturePartition")}
{
    setWindowTitle(tr("Partiton"));
    QToolButton* ok = form::primaryButton(tr("OK"));
    QToolButton* cancel = form::button(tr("Cancel"));
    form::fill(this, form::column({
                         form::rows({
                             {form::label(tr("Record Partition"), "labelRecordPartition"), m_record.edit, tr("M")},
                             {form::label(tr("Picture Partition"), "labelPicturePartition"), m_picture.edit, tr("M")},
                         }),
                         form::stretch,
                         form::buttonRow({ok, cancel}),
                     }));
    resize(365, 180);

    connect(m_record.edit, &QLineEdit::textChanged, this, [this] { divide(m_record, m_picture); });
    connect(m_picture.edit, &QLineEdit::textChanged, this, [this] { divide(m_picture, m_record); });
    connect(ok, &QToolButton::clicked, this, &CDiskPartitionWidget::onBtnOK);
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
}

void CDiskPartitionWidget::iniDlg()
{
    m_record.edit->setText(QString::number(recordSize));
}

void CDiskPartitionWidget::divide(const Part& typed, const Part& other)
{
    const qint64 asked = typed.edit->text().toLongLong();
    typed.size = static_cast<int>(std::clamp<qint64>(asked, 0, std::max(totalSize, 0)));
    other.size = totalSize - typed.size;

    const QSignalBlocker typedBlocker(typed.edit);
    const QSignalBlocker otherBlocker(other.edit);
    if (typed.size != asked)
        typed.edit->setText(QString::number(typed.size));
    other.edit->setText(QString::number(other.size));
}

void CDiskPartitionWidget::onBtnOK()
{
    if (recordSize < kSmallestPartition)
        refuse(m_record.edit, tr("Record partition size can not be less than 1G"));
    else if (pictureSize < kSmallestPartition)
        refuse(m_picture.edit, tr("Snap partition size can not be less than 1G"));
    else
        accept();
}
