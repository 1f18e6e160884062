#pragma once

// Whether the desktop starts this program when its user logs in: an entry in the XDG autostart folder.
namespace AutoStart {

// Only an entry that starts this very executable counts.
bool isEnabled();
void setEnabled(bool enabled);

} // namespace AutoStart
