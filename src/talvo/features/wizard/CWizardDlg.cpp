#include "CWizardDlg.h"

#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "CMessageBox.h"
#include "CModelManager.h"
#include "CWaitingWidget.h"
#include "Form.h"
#include "FunctionWidget.h"
#include "UserSettings.h"
#include "WindowShape.h"

#include <QApplication>

namespace {

bool addSearchResult(const QStandardItemModel& model, int row)
{
    constexpr int kAnyLoginType = -1;
    const auto text = [&](int role) { return model.index(row, 0).data(role).toString(); };
    const auto number = [&](int role) { return model.index(row, 0).data(role).toInt(); };
    const long groupId = model.index(row, model.columnCount() - 1).data(ROLE_GROUP_ID).toLongLong();
    return CGlobalLogic::Instance()->addDevice(groupId, kAnyLoginType, text(ROLE_ADDRESS), number(ROLE_PORT),
                                               text(ROLE_SERIAL) + '_' + text(ROLE_MAC), text(ROLE_USER),
                                               text(ROLE_PASSWORD), text(ROLE_SERIAL), number(ROLE_VENDOR), 1, 0)
           > 0;
}

} // namespace

CWizardDlg::CWizardDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_autoAdd(form::radioButton("radioButtonAutoAdd", tr("Add devices automatically")))
    , m_dontShow(form::checkBox("checkBoxDontShow", tr("Do not show next time")))
    , m_countdown(std::make_unique<CWaitingWidget>(
          CMainIni::wizardShownTime(), tr("Please wait for the program to automatically add nearby devices")))
{
    setObjectName("WizardDlg");
    setWindowTitle(tr("Wizard"));
    setFixedSize(500, 300);

    QToolButton* next = form::primaryButton(tr("Ok"), "CommonToolButton");
    QToolButton* cancel = form::button(tr("Cancel"), "CommonToolButton");
    form::fill(this,
               form::column({
                   form::align(form::heading(tr("Select a way to add some devices."), "labelTip"), Qt::AlignHCenter),
                   form::space(form::kMargin),
                   m_autoAdd,
                   form::radioButton("radioButtonManualAdd", tr("Add devices manually")),
                   form::stretch,
                   m_dontShow,
                   form::row({form::stretch, next, cancel, form::stretch}, 15),
               }),
               2 * form::kMargin);
    m_autoAdd->setChecked(true);
    centreOnDesktop(this);

    connect(next, &QToolButton::clicked, this, &CWizardDlg::onNext);
    connect(cancel, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_dontShow, &QCheckBox::stateChanged, this, &CWizardDlg::onNextDontShowStateChanged);
    connect(m_countdown.get(), &CWaitingWidget::sig_timeout, this, &CWizardDlg::onAddAllNearbyDevice);
}

CWizardDlg::~CWizardDlg() = default;

void CWizardDlg::SetSwitchVisible(bool visible)
{
    m_dontShow->setVisible(visible);
}

void CWizardDlg::onNext()
{
    if (!m_autoAdd->isChecked()) {
        hide();
    } else if (CMessageBox::warning(QApplication::activeWindow(), tr("Prompt"),
                                    tr("This operation may modify the device's IP address,whether to continue?"),
                                    tr("Yes"), tr("No"))
               != 0) {
        accept();
    } else {
        CGlobalLogic::Instance()->userSettings().setValue(UserSettings::kAutoModifyIp, true);
        hide();
        m_countdown->start();
        m_countdown->exec();
    }
    emit sig_action(FW_DEVICE_MANAGER);
}

void CWizardDlg::onAddAllNearbyDevice()
{
    QStandardItemModel* found = CModelManager::Instance()->getModel(MT_LAN_SEARCH);
    // Adding a device may take its row out of the model by itself.
    QList<QPersistentModelIndex> rows;
    for (int row = 0; row < found->rowCount(); ++row)
        rows.append(found->index(row, 0));
    for (const QPersistentModelIndex& row : rows) {
        if (row.isValid() && addSearchResult(*found, row.row()) && row.isValid())
            found->removeRow(row.row());
    }
}

void CWizardDlg::onNextDontShowStateChanged(int state)
{
    CMainIni::setShowWizard(state != Qt::Checked);
}
