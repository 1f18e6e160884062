/*
 * Turns a rights number into ticks and back, where row n of the table stands for bit n. Showing a
 * user keeps a copy of the whole record; OK puts the ticks into that copy's rights and sends it
 * out by signal before the dialog closes, so the other fields travel unchanged. Cancel sends
 * nothing.
 */
#include "CUserAuthorityWidget.h"

#include "Form.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

CUserAuthorityWidget::CUserAuthorityWidget(QWidget* parent)
    : CBoxDialog("CUserAuthorityDlg", parent, Draggable)
    , m_model(new QStandardItemModel(this))
    , m_table(form::make<QTableView>("tableViewRight"))
    , m_selectAll(form::checkBox("checkBoxSelectAll", tr("Select All")))
    , m_ok(form::primaryButton(tr("OK"), "EnableToolButton"))
{
    setWindowTitle(tr("User Rights"));

    // In the order of tagHalden_UserRight.
    const QString rights[kUserRightCount] = {tr("Monitor"),      tr("Playback"),  tr("PTZ"),         tr("DeviceConfig"),
                                             tr("DeviceManger"), tr("ClientLog"), tr("AlarmConfig"), tr("Emap"),
                                             tr("ClientConfig"), tr("Record")};
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Authority")});
    for (const QString& right : rights) {
        auto* number = new QStandardItem(QString::number(m_model->rowCount() + 1));
        auto* name = new QStandardItem(right);
        number->setCheckable(true);
        number->setTextAlignment(Qt::AlignCenter);
        name->setTextAlignment(Qt::AlignCenter);
        m_model->appendRow({number, name});
    }
    m_table->setModel(m_model);
    form::setUpTable(m_table);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table->setColumnWidth(0, 70);

    QToolButton* cancel = form::button(tr("Cancel"), "EnableToolButton");
    form::fill(this, form::column({m_selectAll, m_table, form::buttonRow({m_ok, cancel})}, 12));
    resize(450, 500);

    // The clicked signal comes from the user's click, not from setChecked, so ticking this box in
    // onShowUserAuthority does not overwrite the rights just shown.
    connect(m_selectAll, &QCheckBox::clicked, this, [this](bool all) { showRights(all ? kAllUserRights : 0); });
    connect(m_ok, &QToolButton::clicked, this, &CUserAuthorityWidget::onBtnOk);
    connect(cancel, &QToolButton::clicked, this, &QDialog::reject);
}

void CUserAuthorityWidget::onShowUserAuthority(const Halden_UserInfo& user)
{
    m_user = user;
    showRights(user.rights);
    // The mask drops bits outside kAllUserRights, so a user who has further bits set still counts
    // as having all.
    m_selectAll->setChecked((user.rights & kAllUserRights) == kAllUserRights);
    for (QWidget* control : std::initializer_list<QWidget*>{m_table, m_selectAll, m_ok})
        control->setEnabled(user.userType != UserType::Administrator);
}

void CUserAuthorityWidget::showRights(int rights)
{
    // For rights 5, binary 101, rows 0 and 2 are ticked: Monitor and PTZ. Without a column, item()
    // means column 0, where the check boxes are.
    for (int right = 0; right < kUserRightCount; ++right)
        m_model->item(right)->setCheckState(rights & (1 << right) ? Qt::Checked : Qt::Unchecked);
}

void CUserAuthorityWidget::onBtnOk()
{
    // Built up from 0, so that a right whose tick was taken away is lost.
    m_user.rights = 0;
    for (int right = 0; right < kUserRightCount; ++right) {
        if (m_model->item(right)->checkState() == Qt::Checked)
            m_user.rights |= 1 << right;
    }
    emit setUserInfo(m_user);
    accept();
}
