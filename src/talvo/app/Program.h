#pragma once

#include "ProgramLanguage.h"

// Everything that stands before a login and after it: language, skin, the models, the facade and the library under
// it. There is one, inside the life of the QApplication; its destructor is the orderly shut-down.
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Automatically if the settings say so, else through the dialog. False when the operator gives up.
    bool logIn();

private:
    void chooseLanguage();

    ProgramLanguage m_language;
};
