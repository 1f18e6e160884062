// What a device must announce, or how new its firmware must be, for each thing that it may be asked.
#pragma once

#include "records/config/SystemFunction.h"

#include <array>

namespace ostrel {

// Every capability of this kind is missing while the function block cannot be read.
struct FunctionFlag {
    ConfigFlag SDK_SystemFunction::*flag;
    bool meansSupport = true; // false for a flag that announces a lack
};

// Version texts are compared character by character, not by their numbers.
struct VersionFrom {
    std::string_view version;
};

struct BuiltFrom {
    std::array<int, 6> time; // year, month, day, hour, minute, second
};

constexpr FunctionFlag IsSupportDoubleStream{&SDK_SystemFunction::DoubleStream};
constexpr FunctionFlag IsSupportSnap{&SDK_SystemFunction::Snap};
constexpr FunctionFlag IsSupportWaterMark{&SDK_SystemFunction::WaterMark};
constexpr FunctionFlag IsSupportLowBitrate{&SDK_SystemFunction::LowBitrate};
constexpr FunctionFlag IsSupportSmartH264{&SDK_SystemFunction::SmartH264};
constexpr FunctionFlag IsSupportLocalAlarm{&SDK_SystemFunction::LocalAlarm};
constexpr FunctionFlag IsSupportIPCAlarm{&SDK_SystemFunction::IPCAlarm};
constexpr FunctionFlag IsSupportDHCP{&SDK_SystemFunction::NetDHCP};
constexpr FunctionFlag IsSupportNTP{&SDK_SystemFunction::NetNTP};
constexpr FunctionFlag IsSupportDNS{&SDK_SystemFunction::NetDNS};
constexpr FunctionFlag IsSupportPhoneMsg{&SDK_SystemFunction::NetPhoneMsg};
constexpr FunctionFlag IsSupportPhoneMultiMsg{&SDK_SystemFunction::NetPhoneMultiMsg};
constexpr FunctionFlag IsSupportPhoneAlarm{&SDK_SystemFunction::PhoneAlarm};
constexpr FunctionFlag IsSupportProtocol_Mac{&SDK_SystemFunction::NetProtocolMac};
constexpr FunctionFlag IsSupportProtocol_Nat{&SDK_SystemFunction::NetProtocolNat};
constexpr FunctionFlag IsSupportCar{&SDK_SystemFunction::Car};
constexpr FunctionFlag IsSupportCarPlateSet{&SDK_SystemFunction::CarPlateSet};
constexpr FunctionFlag IsSupportUSB{&SDK_SystemFunction::USB};
constexpr FunctionFlag IsSupportSD{&SDK_SystemFunction::SD};
constexpr FunctionFlag IsSupportOnvifClient{&SDK_SystemFunction::OnvifClient};
constexpr FunctionFlag IsSupportLocalSeach{&SDK_SystemFunction::LocalSearch};
constexpr FunctionFlag IsSupportShowPlaybackMaxNum{&SDK_SystemFunction::ShowPlaybackMaxNum};
constexpr FunctionFlag IsSupportNVR{&SDK_SystemFunction::NVR};
constexpr FunctionFlag IsSupportOSDInfo{&SDK_SystemFunction::OSDInfo};
constexpr FunctionFlag IsSupportBroadTrends{&SDK_SystemFunction::BroadTrends};
constexpr FunctionFlag IsSupportModifyDigChannelName{&SDK_SystemFunction::ModifyDigChannelName};
constexpr FunctionFlag IsSupportSetIP{&SDK_SystemFunction::SetIP};
constexpr FunctionFlag IsSupportVersionProduct{&SDK_SystemFunction::VersionProduct};
constexpr FunctionFlag IsSupportImgStyle{&SDK_SystemFunction::ImgStyle};
constexpr FunctionFlag IsSupportTimeZone{&SDK_SystemFunction::TimeZone};
constexpr FunctionFlag IsSupportDecodeTimeZone{&SDK_SystemFunction::TimeZone};
constexpr FunctionFlag IsSupportDigitEncode{&SDK_SystemFunction::DigitEncode};
constexpr FunctionFlag IsSupportResumePtzState{&SDK_SystemFunction::ResumePtzState};
constexpr FunctionFlag IsSupportSnapConfig{&SDK_SystemFunction::SnapConfig};
constexpr FunctionFlag IsSupportAbnormalSendEmail{&SDK_SystemFunction::AbnormalSendEmail};
constexpr FunctionFlag IsSupportWriteLog{&SDK_SystemFunction::WriteLog};
constexpr FunctionFlag IsSupportModifyOnvif{&SDK_SystemFunction::ModifyOnvif};
constexpr FunctionFlag IsSupportFisheyeBitrate{&SDK_SystemFunction::FisheyeBitrate};
constexpr FunctionFlag IsSupportCloudUpgradeConfig{&SDK_SystemFunction::CloudUpgrade};
constexpr FunctionFlag IsShieidTimeSync{&SDK_SystemFunction::ShieldTimeSync};
constexpr FunctionFlag IsShowSenseAndRegion{&SDK_SystemFunction::ShowSenseAndRegion};

constexpr FunctionFlag IsSupportBeep{&SDK_SystemFunction::NoBeep, false};
constexpr FunctionFlag IsSupportFTPTip{&SDK_SystemFunction::NoFTPTip, false};
constexpr FunctionFlag IsSupportAlarmInEmail{&SDK_SystemFunction::NoAlarmInEmail, false};
constexpr FunctionFlag IsSupportHDDRecord{&SDK_SystemFunction::NoHDDRecord, false};

constexpr VersionFrom IsSupportCombDecoderSet{"V1.24.R03"};
constexpr VersionFrom IsSupportHardDiskOpertion{"V2.40.R06"};
constexpr VersionFrom IsSupportSetAllChannel{"V2.62.R07"};
constexpr VersionFrom IsSupportSimpleEncodeCfg{"V2.62.R07"};

constexpr BuiltFrom AnnouncesPtz{{2011, 11, 14, 13, 53, 32}}; // older firmware has PTZ whatever its flags say
constexpr BuiltFrom IsSupportWifiDHCP{{2012, 6, 22}};
constexpr BuiltFrom IsSupportStaticEncorderParam{{2012, 7, 11}};
constexpr BuiltFrom IsSupportClearFog{{2015, 4, 16, 16, 31, 30}};

} // namespace ostrel
