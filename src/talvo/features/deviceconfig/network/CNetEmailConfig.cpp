#include "CNetEmailConfig.h"

#include "Form.h"
#include "TextBindings.h"

#include <QPushButton>

namespace {

// Only the start of the recipient's field is the page's; a device that has none says "none".
constexpr int kRecipientBytes = 32;
constexpr char kNoRecipient[] = "none";

} // namespace

CNetEmailConfig::CNetEmailConfig(QWidget* parent)
    : ConfigPage("CNetEmailConfig", parent)
    , m_test(form::make<QPushButton>("PushButtonNormal", tr("Test")))
    , m_status(form::label({}, "labelStatus"))
{
    auto& form = fields();
    auto& server = form.text(tr("SMTP Server"), &Record::serverName, "lineEditSMTPServerAddr");
    auto& port = form.number(tr("Port"), &Record::port, "lineEditSMTPPort").range(0, 65535);
    auto& user = form.text(tr("UserName"), &Record::userName, "lineEditUserName");
    auto& password = form.password(tr("Password"), &Record::password, "lineEditPassword");
    auto& sender = form.text(tr("Sender"), &Record::sender, "lineEditSender");
    auto* recipient = form::lineEdit("lineEditRecipient");
    editors::limitBytes(recipient, kRecipientBytes);
    bindings().add(recipient,
                   {[recipient] { return QVariant(recipient->text()); },
                    [recipient](const QVariant& text) { recipient->setText(text.toString()); }},
                   {[this] {
                        const QString text = FixedText::read(record().recipient, kRecipientBytes);
                        return QVariant(text == kNoRecipient ? QString() : text);
                    },
                    [this](const QVariant& text) {
                        records::clear(record().recipient);
                        FixedText::write(record().recipient, kRecipientBytes, text.toString());
                    }});
    connect(recipient, &QLineEdit::textChanged, &bindings(), &Bindings::updateEnabled);
    auto& subject = form.text(tr("Subject"), &Record::subject, "lineEditSubject");
    auto& safeConnection =
        form.check(tr("This Server Need Safe Connection"), &Record::safeConnection, "checkBoxSafeConnection");
    auto& enable = form.check(tr("Enable"), &Record::enable, "checkBoxEnable");
    m_enable = enable;
    m_safeConnection = safeConnection;
    m_test->setMaximumSize(80, 35);

    const Widgets account = {user, password, sender, recipient, subject};
    enable.enables(Widgets{server, port, safeConnection, m_test} + account);
    enableWhen(account, [this] { return m_fieldsFollowEnable || m_safeConnection->isChecked(); });
    enableWhen({m_test}, [this] { return !m_testing; });
    for (QAbstractButton* box : {m_enable, m_safeConnection}) {
        connect(box, &QAbstractButton::toggled, this, [this] {
            if (isFilling())
                return;
            m_fieldsFollowEnable = false;
            bindings().updateEnabled();
        });
    }
    for (QLineEdit* edit : {server.control(), port.control(), user.control(), password.control(), sender.control(),
                            recipient, subject.control()})
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_test, &QPushButton::clicked, this, &CNetEmailConfig::onbtnTest);

    setForm(form::rows({
        {form::row({enable.control(), m_test, m_status, form::stretch})},
        {server.label(), server},
        {port.label(), port},
        {safeConnection},
        {user.label(), user},
        {password.label(), password},
        {sender.label(), sender},
        {tr("Recipient"), recipient},
        {subject.label(), subject},
    }));
}

void CNetEmailConfig::fill()
{
    m_fieldsFollowEnable = true;
    m_testing = false;
    m_status->clear();
}

// The device sends a mail with the values on the screen, which the record then holds; nothing is saved.
void CNetEmailConfig::onbtnTest()
{
    if (!isLoaded() || !link() || !bindings().store())
        return;
    m_testing = true;
    bindings().updateEnabled();
    m_status->setText(tr("Checking..."));
    link()->send<DCC_NET_EMAIL_TEST>(record(), this, [this](int result) { onTestResult(result); });
}

void CNetEmailConfig::onTestResult(int result)
{
    m_testing = false;
    bindings().updateEnabled();
    m_status->setText(result == 1 ? tr("Test Success!") : tr("Connect Server Failed!"));
}
