#pragma once

// The two ways in which the playback page shows what was found, in the order of its mode box.
enum RecordPanelType : int { RECORD_PANEL_LIST, RECORD_PANEL_TIME };
