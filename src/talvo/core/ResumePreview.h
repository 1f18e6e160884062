// The live layout between two runs, kept as preview.xml in a user's folder.
#pragma once

#include <QString>

#include <functional>

// Writes the live pages that CGlobalData notes as shown, each with its windows: those that play, and those that wait
// for their device.
void save_resume_preview(const QString& folder);

// Opens a live page, counted from 0, with that many panes.
using OpenLivePage = std::function<void(int page, int windowCount)>;

// Opens the saved pages, and leaves their windows in CGlobalData to wait for their devices.
// A user without the right to monitor resumes nothing.
void parse_resume_preview(const QString& folder, const OpenLivePage& openPage);
