#pragma once

// The button panels of the home page and of the device configuration menu.
enum PanelType {
    PT_GENERAL_FUNCTIONS = 0,
    PT_CONFIG_MANAGER = 1,
    PT_EXTENSIONS = 2,
    PT_CFG_GENERAL = 3,
    PT_CFG_ALARM = 4,
    PT_CFG_STORAGE = 5,
    PT_CFG_SYSTEM_TOOL = 6,
};
