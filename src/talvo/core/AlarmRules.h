#pragma once

// What the client does with one kind of alarm. Other kinds than those with a rule are never reported.
struct AlarmRule {
    int kind;
    bool (*isEnabled)();
    bool (*hasSound)();
    const char* soundFile;
    bool logged;
};

const AlarmRule* findAlarmRule(int kind);
