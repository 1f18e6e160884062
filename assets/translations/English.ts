<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The sources are in English, so only texts that are keys rather than wording stand here. -->
<TS version="2.1" language="en_US">
<context>
    <name>CAlarmLinkWidget</name>
    <message><source>Alam Sound</source><translation>Alarm Sound</translation></message>
    <message><source>CAlarmLinkWidget</source><translation>Alarm Linkage</translation></message>
</context>
<context>
    <name>CAlarmLinkPanel</name>
    <message><source>CAlarmLinkPanel</source><translation>Alarm Links</translation></message>
</context>
<context>
    <name>CAlarmConfigPanel</name>
    <message><source>cAlarmConfigPanel</source><translation>Arm or Disarm</translation></message>
</context>
<context>
    <name>AlarmLinkageRows</name>
    <message><source>AlarmOut</source><translation>Alarm Out</translation></message>
</context>
<context>
    <name>CAlarmInputConfig</name>
    <message><source>AlarmType</source><translation>Alarm Type</translation></message>
    <message><source>MobileMsg</source><translation>Mobile Message</translation></message>
    <message><source>MultiMedia</source><translation>Multimedia</translation></message>
</context>
<context>
    <name>CAlarmOutputConfig</name>
    <message><source>AlarmMode</source><translation>Alarm Mode</translation></message>
</context>
<context>
    <name>CAlarmPeriod</name>
    <message><source>CAlarmPeriod</source><translation>Period Setting</translation></message>
</context>
<context>
    <name>CMainTabBar</name>
    <message><source>default</source><translation>Default</translation></message>
    <message><source>light</source><translation>Light</translation></message>
</context>
<context>
    <name>CNewPlanSource</name>
    <message><source>Cameca Masking</source><translation>Camera Masking</translation></message>
    <message><source>Vdieo Loss</source><translation>Video Loss</translation></message>
</context>
<context>
    <name>CPointTourDialog</name>
    <message><source>CPointTourDialog</source><translation>Cruise</translation></message>
</context>
<context>
    <name>CRecordSettings</name>
    <message><source>RePlanEveryday</source><translation>Every day</translation></message>
    <message><source>RePlanMonday</source><translation>Monday</translation></message>
    <message><source>RePlanTuesday</source><translation>Tuesday</translation></message>
    <message><source>RePlanWednesday</source><translation>Wednesday</translation></message>
    <message><source>RePlanThursday</source><translation>Thursday</translation></message>
    <message><source>RePlanFriday</source><translation>Friday</translation></message>
    <message><source>RePlanSaturday</source><translation>Saturday</translation></message>
    <message><source>RePlanSunday</source><translation>Sunday</translation></message>
</context>
</TS>
