#include "CLoginDlg.h"

#include "CGlobalLogic.h"
#include "CMainIni.h"
#include "CStyleManager.h"
#include "FancyMessageBox.h"
#include "Form.h"
#include "QPngLineEdit.h"
#include "SavedPassword.h"
#include "WindowShape.h"

#include <QPainter>
#include <QPropertyAnimation>

namespace {

constexpr QSize kDialogSize{600, 550};
constexpr int kBandHeight = 120;
constexpr int kRowHeight = 40;
constexpr int kRowGap = 35;
constexpr int kLongestEntry = 32;

// Indexed by the account kind.
constexpr const char* kAccountKindNames[] = {
    QT_TRANSLATE_NOOP("CLoginDlg", "Local"),
    QT_TRANSLATE_NOOP("CLoginDlg", "Cloud"),
    QT_TRANSLATE_NOOP("CLoginDlg", "Platform"),
    QT_TRANSLATE_NOOP("CLoginDlg", "ARSP"),
};

QLineEdit* entryField(const QString& placeholder)
{
    QLineEdit* edit = form::lineEdit("LoginLineEdit", kLongestEntry);
    edit->setPlaceholderText(placeholder);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

} // namespace

struct Ui_CLoginDlg {
    QLineEdit* UserName = entryField(CLoginDlg::tr("UserName"));
    QLineEdit* Password = entryField(CLoginDlg::tr("Password"));
    QCheckBox* isSaveBtn = form::checkBox("CheckBoxBigStyle", CLoginDlg::tr("Remember Password"));
    QToolButton* AcceptBtn = form::primaryButton(CLoginDlg::tr("Login"), "LoginCommonToolButton");
    QToolButton* CancelBtn = form::button(CLoginDlg::tr("Exit"), "LoginCommonToolButton");
    QComboBox* comboBoxAccountType = form::comboBox("comboBoxAccountType");
    QLabel* labelAccountType = form::label(CLoginDlg::tr("Account Type:"), "labelAccountType");
    QLabel* labelNoAccount = form::label(CLoginDlg::tr("Don't have an account?"), "labelNoAccount");
    QLabel* labelRegister = form::label({}, "labelRegister");
    QLabel* labelLoginLicence = form::label(CMainIni::LoginLicence(), "Licence");

    void setupUi(QDialog* dialog)
    {
        auto* logo = new QLabel;
        logo->setPixmap(CStyleManager::pixmap("/logos/logo_top_login.png"));
        logo->setAlignment(Qt::AlignCenter);
        logo->setFixedHeight(kBandHeight);

        Password->setEchoMode(QLineEdit::Password);
        for (QWidget* row : std::initializer_list<QWidget*>{UserName, Password, isSaveBtn, AcceptBtn, CancelBtn}) {
            row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            row->setFixedHeight(kRowHeight);
        }
        AcceptBtn->setShortcut(Qt::Key_Enter);

        labelNoAccount->setEnabled(false);
        labelRegister->setOpenExternalLinks(true);
        labelRegister->setCursor(Qt::PointingHandCursor);
        labelRegister->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                                   .arg(CMainIni::CloudRegisterUrl().toHtmlEscaped(), CLoginDlg::tr("Register")));

        form::fill(
            dialog,
            form::column(
                {
                    logo,
                    form::space(59),
                    form::column({UserName, Password, isSaveBtn, form::row({AcceptBtn, CancelBtn}, 20)}, kRowGap),
                    form::stretch,
                    form::row({labelAccountType, comboBoxAccountType, form::stretch, labelNoAccount, labelRegister}),
                    form::align(labelLoginLicence, Qt::AlignRight),
                },
                0),
            QMargins(70, 0, 70, 30));

        for (QWidget* hidden :
             std::initializer_list<QWidget*>{labelAccountType, comboBoxAccountType, labelNoAccount, labelRegister})
            hidden->hide();
    }
};

CLoginDlg::CLoginDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_ui(std::make_unique<Ui_CLoginDlg>())
{
    setObjectName("LoginDlg");
    m_ui->setupUi(this);
    setFixedSize(kDialogSize);
    centreOnDesktop(this);

    new QPngLineEdit(m_ui->UserName, "username.png");
    auto* passwordPictures = new QPngLineEdit(m_ui->Password, "password.png", "showpassword.png");

    connect(passwordPictures, &QPngLineEdit::clickedRightBtn, this, &CLoginDlg::onClickedShowPassword);
    connect(m_ui->AcceptBtn, &QToolButton::clicked, this, &CLoginDlg::onAccept);
    connect(m_ui->CancelBtn, &QToolButton::clicked, this, &CLoginDlg::onCancel);
    connect(m_ui->Password, &QLineEdit::returnPressed, this, &CLoginDlg::onAccept);
    connect(m_ui->comboBoxAccountType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CLoginDlg::onAccountTypeChanged);

    fillFromSavedLogin();
    fadeIn();
}

CLoginDlg::~CLoginDlg() = default;

void CLoginDlg::fillFromSavedLogin()
{
    sUserinfo saved;
    CMainIni::currentUser(saved);
    m_ui->UserName->setText(saved.user);
    m_ui->isSaveBtn->setChecked(CMainIni::isSavePassword());
    if (CMainIni::isSavePassword())
        m_ui->Password->setText(SavedPassword::decipher(saved.password));
    (saved.user.isEmpty() ? m_ui->UserName : m_ui->Password)->setFocus();
    offerAccountKinds(saved.type);
}

void CLoginDlg::offerAccountKinds(int savedKind)
{
    QComboBox* selector = m_ui->comboBoxAccountType;
    const int offered = CGlobalLogic::Instance()->getPlatformCap();
    for (int kind = 0; kind < static_cast<int>(std::size(kAccountKindNames)); ++kind) {
        if (offered > 0 && offered & (1 << kind))
            selector->addItem(tr(kAccountKindNames[kind]), kind);
    }
    selector->setCurrentIndex(selector->count() > 1 ? selector->findData(savedKind) : 0);
}

void CLoginDlg::fadeIn()
{
    auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(500);
    fade->setStartValue(0.7);
    fade->setEndValue(1.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

bool CLoginDlg::onAccept()
{
    const QString user = m_ui->UserName->text();
    if (user.isEmpty()) {
        FancyMessageBox::showMessage(tr("Identification failed: user is empty!"));
        return false;
    }

    const int kind = m_ui->comboBoxAccountType->currentData().toInt();
    const QByteArray server = kind == AccountKind::Cloud ? CMainIni::CloudUrl().toUtf8() : QByteArray("");
    const int result = CGlobalLogic::Instance()->userLogin(user, m_ui->Password->text(), kind, server.constData());
    if (result != 1) {
        FancyMessageBox::showMessage(CGlobalLogic::parseError(result));
        return false;
    }

    if (isVisible()) {
        rememberLogin(kind);
        accept();
    }
    return true;
}

void CLoginDlg::rememberLogin(int accountKind)
{
    const bool withPassword = m_ui->isSaveBtn->isChecked();
    const QString password = withPassword ? SavedPassword::encipher(m_ui->Password->text()) : QString();
    CMainIni::setUser(m_ui->UserName->text(), password, accountKind);
    CMainIni::setSavePassword(withPassword);
}

void CLoginDlg::onCancel()
{
    reject();
}

void CLoginDlg::onAccountTypeChanged(int index)
{
    const bool cloud = m_ui->comboBoxAccountType->itemData(index).toInt() == AccountKind::Cloud;
    m_ui->labelNoAccount->setVisible(cloud);
    m_ui->labelRegister->setVisible(cloud);
}

void CLoginDlg::onClickedShowPassword(bool checked)
{
    m_ui->Password->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void CLoginDlg::setAcceptBtnName(const QString& text)
{
    m_ui->AcceptBtn->setText(text);
}

void CLoginDlg::setDialogTitle(const QString& title)
{
    setWindowTitle(title);
    update();
}

void CLoginDlg::paintEvent(QPaintEvent* event)
{
    const QRect band(0, 0, width(), kBandHeight);
    QLinearGradient gradient(0, 0, 0, 65);
    gradient.setColorAt(0, CStyleManager::color(SkinColor::LoginTitleBackBegin));
    gradient.setColorAt(1, CStyleManager::color(SkinColor::LoginTitleBackEnd));

    QPainter painter(this);
    painter.fillRect(band, gradient);
    painter.fillRect(0, kBandHeight, width(), 1, CStyleManager::color(SkinColor::LoginTitlePartBack));
    painter.setFont(QFont(font().family(), 11, QFont::Bold));
    painter.setPen(CStyleManager::titleTextColor());
    painter.drawText(band, Qt::AlignCenter, windowTitle());
    QDialog::paintEvent(event);
}

void CLoginDlg::resizeEvent(QResizeEvent* event)
{
    setRoundedMask(this, CMainIni::_guiTalvoMainWidgetArcR);
    QDialog::resizeEvent(event);
}
