#include "AccountForms.h"

#include "CGlobalLogic.h"
#include "Form.h"
#include "TextBindings.h"

#include <records/config/Results.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace accounts {

namespace {

constexpr int kShortestPassword = 8;
constexpr int kLongestPassword = 16;
constexpr int kNumberWidth = 70;
constexpr int kNameWidth = 300;

enum Column { Number, Name };

// The rights that the program has names for, translated in the user manager's context. The order is the devices'.
const QByteArrayList& knownRights()
{
    static const QByteArrayList keys = [] {
        QByteArrayList list = {"Account",      "AlarmConfig",   "AlarmIO",        "AutoMaintain",   "Backup",
                               "ChannelTitle", "CommConfig",    "CtrlPanel",      "DefaultConfig",  "DelLog",
                               "EncodeConfig", "GeneralConfig", "ModifyLanguage", "ModifyVideoMode"};
        for (int channel = 1; channel <= 32; ++channel)
            list.append(QByteArray("Monitor_") + QByteArray::number(channel).rightJustified(2, '0'));
        list += {"NetConfig", "OutputConfig", "PTZControl", "PtzConfig",
                 "QueryLog",  "TourConfig",   "Record",     "RecordConfig"};
        for (int channel : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 17,
                            18, 19, 20, 16, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32})
            list.append(QByteArray("Replay_") + QByteArray::number(channel).rightJustified(2, '0'));
        list += {"ShutDown",       "StorageManager", "SysInfo",        "SysUpgrade",  "Talk_01",
                 "VideoConfig",    "IPCCamera",      "DigitalManager", "ColorConfig", "TVadjustConfig",
                 "AlarmOutConfig", "Monitor",        "Replay",         "ImExport"};
        return list;
    }();
    return keys;
}

// The names of the rights for a translation; a right of one channel is named as the right of all ("Monitor_03").
[[maybe_unused]] constexpr const char* kRightNames[] = {
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Account"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmIO"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AutoMaintain"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Backup"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ChannelTitle"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "CommConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "CtrlPanel"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "DefaultConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "DelLog"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "EncodeConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "GeneralConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ModifyLanguage"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ModifyVideoMode"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "NetConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "OutputConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "PTZControl"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "PtzConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "QueryLog"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "TourConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Record"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "RecordConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ShutDown"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "StorageManager"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "SysInfo"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "SysUpgrade"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Talk"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "VideoConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "IPCCamera"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "DigitalManager"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ColorConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "TVadjustConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "AlarmOutConfig"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Monitor"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "Replay"),
    QT_TRANSLATE_NOOP("CUserManagerConfig", "ImExport"),
};

// The headers of the table of rights, under the name of each dialog that shows one.
[[maybe_unused]] constexpr const char* kRightHeaders[] = {
    QT_TRANSLATE_NOOP("CUserManagerAddGroup", "No."),   QT_TRANSLATE_NOOP("CUserManagerAddGroup", "Authority"),
    QT_TRANSLATE_NOOP("CUserManagerAddUser", "No."),    QT_TRANSLATE_NOOP("CUserManagerAddUser", "Authority"),
    QT_TRANSLATE_NOOP("CUserManagerModifyUser", "No."), QT_TRANSLATE_NOOP("CUserManagerModifyUser", "Authority"),
};

bool isForbiddenInName(QChar c)
{
    return QStringLiteral(".[]%\"\\").contains(c);
}

// Where the marks below put the texts of the answers.
constexpr char kResultContext[] = "accounts";

struct Texts {
    DeviceConfigCommand operation;
    const char* success;
    const char* failure;
};

const Texts kTexts[] = {
    {DCC_USER_ADD, QT_TR_NOOP("Add User Success!"), QT_TR_NOOP("Add User Failed!")},
    {DCC_GROUP_ADD, QT_TR_NOOP("Add Group Success!"), QT_TR_NOOP("Add Group Failed!")},
    {DCC_USER_MODIFY, QT_TR_NOOP("Modify User Success!"), QT_TR_NOOP("Modify User Failed!")},
    {DCC_GROUP_MODIFY, QT_TR_NOOP("Modify Group Success!"), QT_TR_NOOP("Modify Group Failed!")},
    {DCC_PASSWORD_MODIFY, QT_TR_NOOP("Modify Password Success!"), QT_TR_NOOP("Modify Password Failed!")},
    {DCC_USER_DELETE, QT_TR_NOOP("Delete User Success!"), QT_TR_NOOP("Delete User Failed!")},
    {DCC_GROUP_DELETE, QT_TR_NOOP("Delete Group Success!"), QT_TR_NOOP("Delete Group Failed!")},
};

// The refusals that the device explains, by the operations that they can answer.
const char* refusalText(DeviceConfigCommand operation, int result)
{
    if (operation == DCC_USER_DELETE)
        return nullptr;
    if (operation == DCC_GROUP_DELETE) {
        switch (result) {
        case ConfigResult::GroupNotEmpty:
            return QT_TR_NOOP("It exists Users in this Group!");
        case ConfigResult::NoSuchGroup:
            return QT_TR_NOOP("This Group is not existing!");
        default:
            return nullptr;
        }
    }
    switch (result) {
    case ConfigResult::Invalid:
        return QT_TR_NOOP("Unknown Error!");
    case ConfigResult::UserExists:
        return QT_TR_NOOP("The User is Existing!");
    case ConfigResult::GroupExists:
        return QT_TR_NOOP("This Group is Existing!");
    case ConfigResult::NoSuchUser:
        return QT_TR_NOOP("The User is not Existing!");
    case ConfigResult::WrongPassword:
        return QT_TR_NOOP("The Password is Error!");
    case ConfigResult::UserReserved:
        return QT_TR_NOOP("The User is Reserved!");
    default:
        return nullptr;
    }
}

} // namespace

QString rightName(const QByteArray& key)
{
    if (!knownRights().contains(key))
        return QString::fromUtf8(key);
    const int cut = key.indexOf('_');
    const QByteArray name = cut > 0 ? key.left(cut) : key;
    return QCoreApplication::translate("CUserManagerConfig", name.constData())
           + QString::fromUtf8(key.mid(name.size()));
}

bool isTrueName(const QString& name)
{
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && !trimmed.startsWith('&')
           && std::none_of(trimmed.begin(), trimmed.end(), isForbiddenInName);
}

bool meetsPasswordRule(const QString& password)
{
    const int length = password.toUtf8().size();
    return length >= kShortestPassword && length <= kLongestPassword
           && CGlobalLogic::isNameMeetRules(password, CGlobalLogic::OnlyAllowedCharacters)
           && CGlobalLogic::isNameMeetRules(password, CGlobalLogic::HasLetter)
           && CGlobalLogic::isNameMeetRules(password, CGlobalLogic::HasSpecialCharacter)
           && CGlobalLogic::isNameMeetRules(password, CGlobalLogic::HasDigit);
}

QString resultText(DeviceConfigCommand operation, int result)
{
    const Texts* texts = std::find_if(std::begin(kTexts), std::end(kTexts),
                                      [operation](const Texts& entry) { return entry.operation == operation; });
    Q_ASSERT(texts != std::end(kTexts));
    const char* text = result > 0 ? texts->success : refusalText(operation, result);
    return QCoreApplication::translate(kResultContext, text ? text : texts->failure);
}

QLineEdit* textEdit(const QString& name, int maxCharacters, bool password)
{
    QLineEdit* edit = password ? form::passwordEdit(name, maxCharacters) : form::lineEdit(name, maxCharacters);
    editors::limitBytes(edit, kTextField);
    return edit;
}

void showWhole(QLineEdit* edit, const QString& text, int maxCharacters)
{
    edit->setMaxLength(std::max(maxCharacters, static_cast<int>(text.size())));
    edit->setText(text);
}

Binding::End textControl(QLineEdit* edit, int maxCharacters)
{
    return {[edit] { return QVariant(edit->text()); },
            [edit, maxCharacters](const QVariant& value) { showWhole(edit, value.toString(), maxCharacters); }};
}

QTableView* RightTable::view() const
{
    return static_cast<QTableView*>(parent());
}

RightTable::RightTable(QTableView* view, const char* context)
    : QObject(view)
    , m_model(new QStandardItemModel(view))
{
    m_model->setHorizontalHeaderLabels(
        {QCoreApplication::translate(context, "No."), QCoreApplication::translate(context, "Authority")});
    form::setUpTable(view);
    view->setModel(m_model);
    view->horizontalHeader()->setSortIndicatorShown(true);
    view->setColumnWidth(Number, kNumberWidth);
    view->setColumnWidth(Name, kNameWidth);
}

void RightTable::setKeys(const QByteArrayList& keys)
{
    m_keys = keys;
    m_model->setRowCount(0);
    for (int row = 0; row < keys.size(); ++row) {
        auto* number = new QStandardItem(QString::number(row + 1));
        number->setCheckable(true);
        number->setCheckState(Qt::Unchecked);
        auto* name = new QStandardItem(rightName(keys[row]));
        for (QStandardItem* item : {number, name}) {
            item->setTextAlignment(Qt::AlignCenter);
            item->setEditable(false);
        }
        m_model->appendRow({number, name});
    }
}

void RightTable::tick(const QByteArrayList& held)
{
    for (int row = 0; row < m_keys.size(); ++row)
        m_model->item(row, Number)->setCheckState(held.contains(m_keys[row]) ? Qt::Checked : Qt::Unchecked);
}

void RightTable::tickAll(bool ticked)
{
    for (int row = 0; row < m_keys.size(); ++row)
        m_model->item(row, Number)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

QByteArrayList RightTable::ticked() const
{
    QByteArrayList keys;
    for (int row = 0; row < m_keys.size(); ++row) {
        if (m_model->item(row, Number)->checkState() == Qt::Checked)
            keys.append(m_keys[row]);
    }
    return keys;
}

Binding::End RightTable::control()
{
    return {[this] { return QVariant(ticked().join('\0')); },
            [this](const QVariant& value) {
                const QByteArray joined = value.toByteArray();
                tick(joined.isEmpty() ? QByteArrayList() : joined.split('\0'));
            }};
}

} // namespace accounts
