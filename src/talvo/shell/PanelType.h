#pragma once

// The button panels of the home page.
enum PanelType {
    PT_GENERAL_FUNCTIONS = 0,
    PT_CONFIG_MANAGER = 1,
    PT_EXTENSIONS = 2,
};
