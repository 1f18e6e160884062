// Other programs as witnesses of the files that the library writes.
#pragma once

#include <QString>

// The number of pictures that FFmpeg decodes once the library has converted the recording. Complaints fail the test.
int recordedPictureCount(const QString& recording);
