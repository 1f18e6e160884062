// The one table of the function pages: what each is called, where the home page offers it and who may open it.
#pragma once

#include "FunctionWidget.h"
#include "PanelType.h"
#include "records/client/ClientRecords.h"

#include <QIcon>
#include <QString>

#include <optional>
#include <vector>

struct FunctionPage {
    // What a page with a tab and a home button has besides.
    struct Entrance {
        const char* title;   // untranslated
        const char* picture; // names the skin's pictures /buttons/<picture>[_menu|_normal|_press|_dis].png
        PanelType panel;
        bool administratorsOnly = false;

        QString translatedTitle() const;
        QIcon icon() const;
    };

    FunctionWidget id;
    std::optional<tagHalden_UserRight> right;
    std::optional<Entrance> entrance;
};

// In the order of the home buttons. Pages that need no right and have no entrance are not listed.
const std::vector<FunctionPage>& functionPages();

std::optional<tagHalden_UserRight> rightToOpen(FunctionWidget id);
