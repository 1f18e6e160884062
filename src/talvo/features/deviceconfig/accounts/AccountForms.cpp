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

bool isForbiddenInName(QChar c)
{
    return QStringLiteral(".[]%\"\\").contains(c);
}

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
    return QCoreApplication::translate("CUserManagerConfig", key.constData());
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

QString resultText(const char* context, DeviceConfigCommand operation, int result)
{
    const Texts* texts = std::find_if(std::begin(kTexts), std::end(kTexts),
                                      [operation](const Texts& entry) { return entry.operation == operation; });
    Q_ASSERT(texts != std::end(kTexts));
    const char* text = result > 0 ? texts->success : refusalText(operation, result);
    return QCoreApplication::translate(context, text ? text : texts->failure);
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
