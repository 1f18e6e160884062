<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The sources are in English, so only texts that are keys rather than wording stand here. -->
<TS version="2.1" language="en_US">
<context>
    <name>CMainTabBar</name>
    <message><source>default</source><translation>Default</translation></message>
    <message><source>light</source><translation>Light</translation></message>
</context>
<context>
    <name>CPointTourDialog</name>
    <message><source>CPointTourDialog</source><translation>Cruise</translation></message>
</context>
</TS>
