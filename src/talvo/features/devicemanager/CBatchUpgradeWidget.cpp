#include "CBatchUpgradeWidget.h"

#include "CGlobalLogic.h"
#include "CItemProcessbarDelegate.h"
#include "CModelManager.h"
#include "DeviceCatalog.h"
#include "DeviceTableView.h"
#include "FancyMessageBox.h"
#include "FixedText.h"
#include "Form.h"

#include <QFileDialog>

namespace {

constexpr int kMaxPathLength = 256;
constexpr int kMaxDevices = 1024;
constexpr long kEndOfBatch = -1;

// By UpgradeStep.
constexpr std::array kStepTexts = {
    QT_TRANSLATE_NOOP("CBatchUpgradeWidget", "Upgrade Failed"),
    QT_TRANSLATE_NOOP("CBatchUpgradeWidget", "Upgrade Success"),
    QT_TRANSLATE_NOOP("CBatchUpgradeWidget", "Start Upgrade"),
    QT_TRANSLATE_NOOP("CBatchUpgradeWidget", "Downloading"),
    QT_TRANSLATE_NOOP("CBatchUpgradeWidget", "SendData"),
    QT_TRANSLATE_NOOP("CBatchUpgradeWidget", "Upgrading"),
};

QString startErrorText(int result)
{
    return result <= UpgradeResult::OpenFileFailed ? CGlobalLogic::getUpgradeError(result)
                                                   : CGlobalLogic::parseError(result);
}

} // namespace

CBatchUpgradeWidget::CBatchUpgradeWidget(QWidget* parent)
    : QWidget(parent)
    , m_path(form::lineEdit("lineEditUpgradeFilePath"))
    , m_upgrade(form::primaryButton(tr("Upgrade"), "CommonToolButton"))
    , m_table(new DeviceTableView("tableViewDeviceUpgrade", CModelManager::Instance()->getModel(MT_BATCH_UPGRADE),
                                  {4, 3, 2, 3, 4, 4}))
{
    setObjectName("MainWidget_CBatchUpgradeWidget");
    m_path->setEnabled(false);
    m_table->setItemDelegateForColumn(UpgradeColumn::Progress, new CItemProcessbarDelegate(this));
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);

    QToolButton* browse = form::button(tr("Browse"), "CommonToolButton");
    QLabel* note =
        form::hint(tr("Note:During the upgrade, do not modify the device, remove the device, or restart the device!"));
    form::fill(this,
               form::column({note, form::row({tr("Upgrade File"), form::grow(m_path), browse}),
                             form::row({selectionBoxes(), form::stretch, m_upgrade}), form::grow(m_table)},
                            12),
               20);

    connect(browse, &QToolButton::clicked, this, &CBatchUpgradeWidget::onBtnUpgradeFileBroswe);
    connect(m_upgrade, &QToolButton::clicked, this, &CBatchUpgradeWidget::onBtnUpgrade);
    connect(CGlobalLogic::Instance(), &CGlobalLogic::updateDeviceBatchUpgradeProgress, this,
            &CBatchUpgradeWidget::onUpdateDeviceBatchUpgradeProgress);
}

// Of these boxes, which exclude each other, only the first is offered to the operator.
QLayout* CBatchUpgradeWidget::selectionBoxes()
{
    QCheckBox* all = form::checkBox("checkBoxSelectAll", tr("Select All"));
    const std::array boxes = {all, form::checkBox("checkBoxSelectAllIPC", tr("Select All IPC")),
                              form::checkBox("checkBoxSelectAllDVR", tr("Select All DVR")),
                              form::checkBox("checkBoxSelectAllNVR", tr("Select All NVR"))};
    connect(all, &QCheckBox::toggled, m_table, &DeviceTableView::setAllChecked);

    QLayout* layout = form::row({});
    for (QCheckBox* box : boxes) {
        layout->addWidget(box);
        if (box != all)
            box->hide();
        connect(box, &QCheckBox::toggled, this, [boxes, box](bool checked) {
            for (QCheckBox* other : boxes) {
                const QSignalBlocker quiet(other);
                if (checked && other != box)
                    other->setChecked(false);
            }
        });
    }
    QLabel* explanation = form::label(tr("(The default selection, online devices)"));
    explanation->hide();
    layout->addWidget(explanation);
    return layout;
}

void CBatchUpgradeWidget::onBtnUpgradeFileBroswe()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Upgrade File"), "/", "*.zip *.bin");
    if (!path.isEmpty())
        setUpgradeFile(path);
}

void CBatchUpgradeWidget::setUpgradeFile(const QString& path)
{
    if (path.size() > kMaxPathLength)
        FancyMessageBox::showMessage(tr("The upgrade file path is too long!"));
    else
        m_path->setText(path);
}

void CBatchUpgradeWidget::onBtnUpgrade()
{
    const QByteArray path = QFile::encodeName(m_path->text());
    const QList<QPersistentModelIndex> rows = m_table->checkedRows().mid(0, kMaxDevices);
    if (path.isEmpty() || rows.isEmpty()) {
        FancyMessageBox::showMessage(path.isEmpty() ? tr("Please select one upgrade file")
                                                    : tr("Please select one device"));
        return;
    }

    m_deviceIds.clear();
    for (const QPersistentModelIndex& row : rows)
        m_deviceIds.push_back(row.data(ROLE_ID).toInt());
    const int result = CGlobalLogic::Instance()->startDeviceBatchUpgrade(path.constData(), path.size(),
                                                                         m_deviceIds.data(), rows.size());
    if (result > 0)
        m_upgrade->setEnabled(false);
    else
        FancyMessageBox::showMessage(startErrorText(result));
}

void CBatchUpgradeWidget::onUpdateDeviceBatchUpgradeProgress(long deviceId, long, int, int percent, int step, int error)
{
    if (deviceId == kEndOfBatch) {
        m_upgrade->setEnabled(true);
        return;
    }
    const QStandardItem* first = CModelManager::Instance()->findDeviceItem(MT_BATCH_UPGRADE, deviceId);
    if (!first || static_cast<std::size_t>(step) >= kStepTexts.size())
        return;

    const bool failed = step == UpgradeStep::Failed;
    QStandardItem* progress = first->model()->item(first->row(), UpgradeColumn::Progress);
    progress->setText(tr(kStepTexts[step]));
    progress->setData(failed ? CItemProcessbarDelegate::kProgressFailed : percent * 10, ROLE_PROGRESS);
    if (!failed && step != UpgradeStep::Succeeded)
        return;

    QStandardItem* result = first->model()->item(first->row(), UpgradeColumn::Result);
    result->setText(failed ? CGlobalLogic::getUpgradeError(error) : QString());
    const Halden_DeviceInfo device = DeviceCatalog::device(deviceId).value_or(Halden_DeviceInfo());
    FancyMessageBox::showMessage(tr("Device:") + FixedText::read(device.address) + ' ' + progress->text());
}
