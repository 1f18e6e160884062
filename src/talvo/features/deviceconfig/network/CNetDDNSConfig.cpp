#include "CNetDDNSConfig.h"

#include "EntryChooser.h"
#include "FancyMessageBox.h"
#include "Form.h"

#include <QRegularExpression>

namespace {

using Entry = tagHalden_DDNSEntry;

constexpr const char* kCustomerTypes[] = {"Norvane DDNS", "Norvane DDNS - Free"};
constexpr char kCustomerDomain[] = ".norvaneddns.net";
constexpr int kShortestDomain = 3;
constexpr int kLongestDomain = 16;
constexpr char kInvalidDomain[] =
    QT_TRANSLATE_NOOP("CNetDDNSConfig", "Domain Name is Invalid (Domain Name should be between 3 to 16 characters. No "
                                        "special characters are allowed)");
constexpr char kCustomerNotes[] = QT_TRANSLATE_NOOP(
    "CNetDDNSConfig",
    "Notes:\n1. To add the domain name\n   - Check Enable\n   - Input the domain name and press Apply button at "
    "first,then press OK button\n2. To remove the domain name \n   - Uncheck the Enable and press Apply button at "
    "first,then press OK button\n3. Domain name field accepts only alpha numeric characters(a-z,0-9) are valid");
// The type names that a device gives in English, for their translation.
[[maybe_unused]] constexpr const char* kTypeNames[] = {QT_TRANSLATE_NOOP("CNetDDNSConfig", "Custom DDNS")};

enum ApplyAnswer { AlreadyInUse = -907, StillConnecting = -3 };

struct AnswerText {
    int result;
    const char* text;
};

constexpr AnswerText kApplyAnswers[] = {
    {-601, QT_TRANSLATE_NOOP("CNetDDNSConfig", "Domain name successfully removed(601)")},
    {-701, QT_TRANSLATE_NOOP("CNetDDNSConfig", "No record found(701)")},
    {-803, QT_TRANSLATE_NOOP("CNetDDNSConfig", "Flood Detected 30 second block(803)")},
    {-901, QT_TRANSLATE_NOOP("CNetDDNSConfig", "Please enter a valid domain name (901)")},
    {-902, QT_TRANSLATE_NOOP("CNetDDNSConfig",
                             "Domain name creation failed, please try again later or contact support (902)")},
    {-903, QT_TRANSLATE_NOOP("CNetDDNSConfig", "This device is not allowed to work with Norvane DDNS – Free (903)")},
    {-904, QT_TRANSLATE_NOOP("CNetDDNSConfig",
                             "Domain name creation failed, please try again later or contact support (904)")},
    {-905, QT_TRANSLATE_NOOP("CNetDDNSConfig",
                             "Domain name creation failed, please try again later or contact support (905)")},
    {-906, QT_TRANSLATE_NOOP("CNetDDNSConfig",
                             "Domain name creation failed, please try again later or contact support (906)")},
    {AlreadyInUse, QT_TRANSLATE_NOOP("CNetDDNSConfig",
                                     "The Domain name is already in use, please choose a different Domain name (907)")},
    {-908, QT_TRANSLATE_NOOP("CNetDDNSConfig", "Domain name successfully updated (908)")},
    {-909, QT_TRANSLATE_NOOP("CNetDDNSConfig", "Domain name replaced successfully (909)")},
    {-910, QT_TRANSLATE_NOOP("CNetDDNSConfig", "Domain name successfully created (910)")},
    {-911, QT_TRANSLATE_NOOP("CNetDDNSConfig",
                             "Domain name creation failed, please try again later or contact support (911)")},
    {-912, QT_TRANSLATE_NOOP("CNetDDNSConfig",
                             "Server is temporarily down, please try again later or contact support (912)")},
    {StillConnecting, QT_TRANSLATE_NOOP("CNetDDNSConfig", "Connecting...")},
};

QString applyAnswer(int result)
{
    for (const AnswerText& answer : kApplyAnswers) {
        if (answer.result == result)
            return CNetDDNSConfig::tr(answer.text);
    }
    return CNetDDNSConfig::tr("Failed!");
}

bool isValidDomain(const QByteArray& domain)
{
    static const QRegularExpression kLowerCaseAndDigits("^[a-z0-9]*$");
    return domain.size() >= kShortestDomain && domain.size() <= kLongestDomain
           && kLowerCaseAndDigits.match(QString::fromLatin1(domain)).hasMatch();
}

} // namespace

CNetDDNSConfig::CNetDDNSConfig(QWidget* parent)
    : ConfigPage("CNetDDNSConfig", parent)
    , m_types(new EntryChooser("comboBoxDDNSType", bindings(), EntryChooser::KeepEdits))
    , m_apply(form::button(tr("APPly")))
    , m_domainSuffix(form::label(kCustomerDomain, "labelDomainText"))
    , m_mac(form::label("00-00-00-00-00-00", "labelMacText"))
    , m_status(form::label(tr("Status"), "labelDDNSStatusText"))
{
    const auto entries = [this]() -> auto&
    {
        return record().entries;
    };
    m_types->setEntryArray(entries);
    m_types->setMinimumSize(200, 25);
    auto& form = fields();
    auto& domain = form.text(tr("Domain"), m_types->field(entries, &Entry::domain), "lineEditDomain");
    auto& user = form.text(tr("UserName"), m_types->field(entries, &Entry::userName), "lineEditUserName");
    auto& password = form.password(tr("Password"), m_types->field(entries, &Entry::password), "lineEditPassword");
    auto& enable = form.check(tr("Enable"), m_types->field(entries, &Entry::enable), "checkBoxEnable")
                       .enables({domain, user, password});
    m_domain = domain;
    m_enable = enable;
    m_apply->setMinimumSize(90, 25);
    for (QLineEdit* edit : {domain.control(), user.control(), password.control()}) {
        edit->setMinimumSize(200, 25);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    }
    QLabel* notes = form::label(tr(kCustomerNotes), "labelDDNSNotes");
    notes->setFrameShape(QFrame::Box);
    notes->setLineWidth(1);

    m_user = user;
    m_password = password;
    m_notes = notes;
    // One grid, so that the fields of both modes line up under the type.
    setForm(form::rows({
        {form::label(tr("DDNS Type"), "label_2"), m_types, enable.control()},
        {domain.label(), domain, m_domainSuffix, m_apply},
        {user.label(), user},
        {password.label(), password},
        {form::label(tr("Mac"), "labelMac"), m_mac},
        {form::label(tr("DDNS Status"), "labelDDNSStatus"), m_status},
        {notes},
    }));

    connect(m_types, &EntryChooser::entryShown, this, &CNetDDNSConfig::onSelectDDNS);
    connect(m_apply, &QToolButton::clicked, this, &CNetDDNSConfig::onBtnApply);
}

void CNetDDNSConfig::fill()
{
    QStringList names;
    QList<int> shown;
    for (int type = 0; type < records::usedCount(record().types.count, record().types.names); ++type) {
        const QString name = FixedText::read(record().types.names[type]);
        if (!name.isEmpty()) {
            names << tr(qPrintable(name));
            shown << type;
        }
    }
    m_types->setEntries(names, shown);
}

bool CNetDDNSConfig::isCustomerType(int entry)
{
    if (!records::isIndexOf(entry, record().types.names))
        return false;
    const std::string_view name = records::textOf(record().types.names[entry]);
    return std::any_of(std::begin(kCustomerTypes), std::end(kCustomerTypes),
                       [name](const char* customer) { return name == customer; });
}

// The mode follows the device's own name of the type, not its translation.
void CNetDDNSConfig::onSelectDDNS(int entry)
{
    const bool customer = isCustomerType(entry);
    for (QWidget* field : std::initializer_list<QWidget*>{m_user, m_password})
        form::setRowVisible(field, !customer);
    for (QWidget* field : std::initializer_list<QWidget*>{m_mac, m_status, m_notes})
        form::setRowVisible(field, customer);
    m_domainSuffix->setVisible(customer);
    m_apply->setVisible(customer);
    if (!customer)
        return;
    m_mac->setText(FixedText::read(record().netCommon.NetCommon.MAC).replace(':', '-'));
    askStatus();
}

void CNetDDNSConfig::askStatus()
{
    m_status->setText(tr("Connecting..."));
    m_domainAsked = m_domain->text();
    if (!link())
        return;
    link()->request<DCC_NET_DDNS_STATUS>(this, [this](const ConfigLink::Answer<DCC_NET_DDNS_STATUS>& answer) {
        showStatus(answer.record ? *answer.record : record().status);
    });
}

void CNetDDNSConfig::showStatus(const tagHalden_DDNSStatus& status)
{
    if (status.connected != 0)
        m_status->setText(QString("%1(%2)").arg(tr("Connected"), FixedText::read(status.statusText)));
    else
        m_status->setText(tr("DisConnected"));
}

// Registers or removes the domain of the shown entry at once; user name and password are not the service's. The
// button does not follow Enable, as a domain is removed with Enable off.
void CNetDDNSConfig::onBtnApply()
{
    const QByteArray domain = m_domain->text().toUtf8();
    if (!isValidDomain(domain)) {
        refuse(m_domain, tr(kInvalidDomain));
        return;
    }
    const int entry = m_types->entry();
    if (!isLoaded() || !link() || !records::isIndexOf(entry, record().entries))
        return;
    Entry& shown = record().entries[entry];
    shown.enable = m_enable->isChecked() ? 1 : 0;
    records::setText(shown.domain, std::string_view(domain.constData(), static_cast<std::size_t>(domain.size())));
    link()->send<DCC_NET_DDNS_APPLY>(record(), this, [this](int result) { onApplied(result); });
    FancyMessageBox::showMessage(tr("Connecting..."));
    emit showLoading();
}

void CNetDDNSConfig::onApplied(int result)
{
    emit hideLoading();
    if (result == AlreadyInUse)
        m_domain->setText(m_domainAsked);
    FancyMessageBox::showMessage(applyAnswer(result));
    askStatus();
}
