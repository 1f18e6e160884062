#include "DeviceLogTexts.h"

#include <QCoreApplication>

#include <iterator>

namespace {

enum Type { All, System, Config, Storage, Alarm, Recording, Users, Files };

constexpr const char* kTypes[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "All"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "SystemManager"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "ConfigOperation"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "StorageManager"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "AlarmEvent"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "RecordOperation"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "UserManager"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "FileAccess"),
};

// What the remark holds: "[name]item", the name alone, or nothing.
enum Remark { NameAndItem, NameOnly, Empty };

struct SubType {
    const char* name;
    Remark remark = NameAndItem;
};

// Each table is indexed by the sub-type.
constexpr SubType kSystem[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Shut Down")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Time Changed")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Time")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Recover Time"), NameOnly},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "NTP")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Clear Log")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Reboot"), Empty},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Upgrade")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Update")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Set Time")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Nat Server")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Save System State")},
};

constexpr SubType kConfig[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Save Config")},
};

constexpr SubType kStorage[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Set Driver")},          {QT_TRANSLATE_NOOP("CLogInfoDevice", "ClearDriver")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Over"), NameOnly}, {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Changed")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Disk Error")},
};

constexpr SubType kUsers[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Login")},           {QT_TRANSLATE_NOOP("CLogInfoDevice", "Logout"), NameOnly},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Restore")},         {QT_TRANSLATE_NOOP("CLogInfoDevice", "Add User")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify User")},     {QT_TRANSLATE_NOOP("CLogInfoDevice", "Delete User")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Password")}, {QT_TRANSLATE_NOOP("CLogInfoDevice", "Add Group")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Delete Group")},    {QT_TRANSLATE_NOOP("CLogInfoDevice", "Modify Group")},
};

constexpr SubType kFiles[] = {
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "File Access Error")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "File Search")},
    {QT_TRANSLATE_NOOP("CLogInfoDevice", "File Access")},
};

constexpr const char* kRecordingModes[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Manual Record"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Timing Record"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Close Record"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Unknow"),
};

// The sub-type of an alarm is its action times the number of kinds, plus its kind.
constexpr const char* kAlarmActions[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Start"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Stop"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Event Latch"),
};

constexpr const char* kAlarmKinds[] = {
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Local Alarm"),       QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Net"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Manual"),      QT_TRANSLATE_NOOP("CLogInfoDevice", "Motion Detect"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Loss Detect"),       QT_TRANSLATE_NOOP("CLogInfoDevice", "Camera Masking"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Split"),       QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Failure"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Low Space"), QT_TRANSLATE_NOOP("CLogInfoDevice", "Net Abort"),
    QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Not Exist"), QT_TRANSLATE_NOOP("CLogInfoDevice", "IP Conflict"),
};

constexpr int kAlarmKindsWithChannel = 6; // the first ones

struct ItemName {
    const char* item;
    const char* text;
};

constexpr int kTimeChanged = 1;
constexpr int kNtp = 4;
constexpr ItemName kTimeChangedItems[] = {{"TimeChanged", QT_TRANSLATE_NOOP("CLogInfoDevice", "Check Time")}};
constexpr ItemName kNtpItems[] = {{"ServerError", QT_TRANSLATE_NOOP("CLogInfoDevice", "Server Error")}};

constexpr ItemName kConfigItems[] = {
    {"NetCommon", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetCommon")},
    {"NetDNS", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetDNS")},
    {"MotionDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "MotionDetect")},
    {"Record", QT_TRANSLATE_NOOP("CLogInfoDevice", "Record")},
    {"GUISet", QT_TRANSLATE_NOOP("CLogInfoDevice", "GUI")},
    {"Play", QT_TRANSLATE_NOOP("CLogInfoDevice", "Play Back")},
    {"VideoWidget", QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Widget")},
    {"VideoColor", QT_TRANSLATE_NOOP("CLogInfoDevice", "Video Color")},
    {"OSDInfo", QT_TRANSLATE_NOOP("CLogInfoDevice", "OSD Info")},
    {"NetDHCP", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetDHCP")},
    {"General", QT_TRANSLATE_NOOP("CLogInfoDevice", "General")},
    {"Location", QT_TRANSLATE_NOOP("CLogInfoDevice", "Location")},
    {"BlindDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "Camera Masking")},
    {"LossDetect", QT_TRANSLATE_NOOP("CLogInfoDevice", "Loss Detect")},
    {"AlarmOut", QT_TRANSLATE_NOOP("CLogInfoDevice", "Alarm Out")},
    {"LocalAlarm", QT_TRANSLATE_NOOP("CLogInfoDevice", "Local Alarm")},
    {"EncodeStaticParam", QT_TRANSLATE_NOOP("CLogInfoDevice", "EncodeStaticParam")},
    {"EncodeStaticParamV2", QT_TRANSLATE_NOOP("CLogInfoDevice", "EncodeStaticParamV2")},
    {"Encode", QT_TRANSLATE_NOOP("CLogInfoDevice", "Encode")},
    {"NetDDNS", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetDDNS")},
    {"NetEmail", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetEmail")},
    {"NetNTP", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetNTP")},
    {"NetPPPoE", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetPPPoE")},
    {"Wifi", QT_TRANSLATE_NOOP("CLogInfoDevice", "Wifi")},
    {"Nat", QT_TRANSLATE_NOOP("CLogInfoDevice", "Nat")},
    {"RS485", QT_TRANSLATE_NOOP("CLogInfoDevice", "RS485")},
    {"Param", QT_TRANSLATE_NOOP("CLogInfoDevice", "Param")},
    {"ClearDriver", QT_TRANSLATE_NOOP("CLogInfoDevice", "Clear Driver")},
    {"StorageNotExist", QT_TRANSLATE_NOOP("CLogInfoDevice", "StorageNotExist")},
    {"NetIPConflict", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetIP Conflict")},
    {"StorageLowSpace", QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Low Space")},
    {"Snapshot", QT_TRANSLATE_NOOP("CLogInfoDevice", "Snapshot")},
    {"RemoteDeviceV3", QT_TRANSLATE_NOOP("CLogInfoDevice", "RemoteDeviceV3")},
    {"Analyze", QT_TRANSLATE_NOOP("CLogInfoDevice", "Analyze")},
    {"StorageFailure", QT_TRANSLATE_NOOP("CLogInfoDevice", "Storage Failure")},
    {"Net3G", QT_TRANSLATE_NOOP("CLogInfoDevice", "Net3G")},
    {"AlarmServer", QT_TRANSLATE_NOOP("CLogInfoDevice", "AlarmServer")},
    {"DecodeParam", QT_TRANSLATE_NOOP("CLogInfoDevice", "DecodeParam")},
    {"Correspondent", QT_TRANSLATE_NOOP("CLogInfoDevice", "Correspondent")},
    {"NetAlarm", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetAlarm")},
    {"PTZAlarmProtocol", QT_TRANSLATE_NOOP("CLogInfoDevice", "PTZAlarmProtocol")},
    {"AccountManual", QT_TRANSLATE_NOOP("CLogInfoDevice", "AccountManual")},
    {"ExUserMap", QT_TRANSLATE_NOOP("CLogInfoDevice", "ExUserMap")},
    {"Guide", QT_TRANSLATE_NOOP("CLogInfoDevice", "Guide")},
    {"TimeZone", QT_TRANSLATE_NOOP("CLogInfoDevice", "TimeZone")},
    {"VideoOut", QT_TRANSLATE_NOOP("CLogInfoDevice", "VideoOut")},
    {"CarPlate", QT_TRANSLATE_NOOP("CLogInfoDevice", "CarPlate")},
    {"ParameterEx", QT_TRANSLATE_NOOP("CLogInfoDevice", "ParameterEx")},
    {"NetAbort", QT_TRANSLATE_NOOP("CLogInfoDevice", "NetAbort")},
    {"ParamEx", QT_TRANSLATE_NOOP("CLogInfoDevice", "ParamEx")},
    {"FtpAutoUpload", QT_TRANSLATE_NOOP("CLogInfoDevice", "FtpAutoUpload")},
    {"TranCommData", QT_TRANSLATE_NOOP("CLogInfoDevice", "TranCommData")},
};

QString translated(const char* text)
{
    return QCoreApplication::translate("CLogInfoDevice", text);
}

template <typename Entry, int Size>
const Entry* entryAt(const Entry (&table)[Size], int index)
{
    return index >= 0 && index < Size ? &table[index] : nullptr;
}

template <int Size>
QString textAt(const char* const (&texts)[Size], int index)
{
    const auto* text = entryAt(texts, index);
    return text ? translated(*text) : QString();
}

template <int Size>
QString itemText(const ItemName (&names)[Size], const QString& item)
{
    for (const ItemName& name : names) {
        if (item == QLatin1String(name.item))
            return translated(name.text);
    }
    return item;
}

QString systemItemText(int subType, const QString& item)
{
    if (subType == kTimeChanged)
        return itemText(kTimeChangedItems, item);
    return subType == kNtp ? itemText(kNtpItems, item) : item;
}

QString bracketed(const QString& heading, const QString& rest)
{
    return '[' + heading + ']' + rest;
}

QString remarkOf(const SubType* subType, const QString& item)
{
    if (!subType || subType->remark == Empty)
        return {};
    const QString name = translated(subType->name);
    return subType->remark == NameOnly ? name : bracketed(name, item);
}

QString alarmRemark(int subType, const QString& item)
{
    if (subType < 0)
        return {};
    constexpr int kKindCount = std::size(kAlarmKinds);
    const int kind = subType % kKindCount;
    const QString remark = bracketed(textAt(kAlarmActions, subType / kKindCount), textAt(kAlarmKinds, kind) + item);
    return kind < kAlarmKindsWithChannel ? remark + ' ' + translated(QT_TRANSLATE_NOOP("CLogInfoDevice", "Channel"))
                                         : remark;
}

QString recordingRemark(int subType)
{
    const QString mode = textAt(kRecordingModes, subType);
    return mode.isEmpty() ? QString() : bracketed(translated(QT_TRANSLATE_NOOP("CLogInfoDevice", "Record")), mode);
}

} // namespace

QStringList DeviceLogTexts::typeFilters()
{
    QStringList texts;
    std::transform(std::begin(kTypes), std::end(kTypes), std::back_inserter(texts), translated);
    return texts;
}

QString DeviceLogTexts::type(int type)
{
    return type == All ? QString() : textAt(kTypes, type);
}

QString DeviceLogTexts::remark(int type, int subType, const QString& item)
{
    switch (type) {
    case System:
        return remarkOf(entryAt(kSystem, subType), systemItemText(subType, item));
    case Config:
        return remarkOf(entryAt(kConfig, subType), itemText(kConfigItems, item));
    case Storage:
        return remarkOf(entryAt(kStorage, subType), item);
    case Alarm:
        return alarmRemark(subType, item);
    case Recording:
        return recordingRemark(subType);
    case Users:
        return remarkOf(entryAt(kUsers, subType), item);
    case Files:
        return remarkOf(entryAt(kFiles, subType), item);
    default:
        return {};
    }
}
