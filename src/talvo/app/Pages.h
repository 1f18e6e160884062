#pragma once

class CFuncWidgetManager;

// Tells the manager how to build each function page, and connects what the pages need of each other and the shell.
void registerPages(CFuncWidgetManager& pages);
