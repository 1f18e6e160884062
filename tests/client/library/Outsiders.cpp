/*
 * Has the library convert a recording to AVI in a temporary folder, then lets ffprobe decode every
 * picture of the result and return their number.
 */
#include "Outsiders.h"

#include "HaldenClient.h"
#include "Helper.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int decodedPictureCount(const QString& aviFile)
{
    HelperOptions options;
    // The number is parsed from the output, so complaints must arrive apart from it to be checked
    // by themselves.
    options.separateErrors = true;
    const HelperRun probe = runHelper({"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v",
                                       "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", aviFile},
                                      options);
    EXPECT_TRUE(probe.succeeded()) << probe;
    // FFmpeg remarks on the time marker that the format puts in front of key frames, and steps over it.
    const QRegularExpression remark(".*(No start code is found|Last message repeated).*\n");
    EXPECT_EQ(QString(probe.errors).remove(remark).toStdString(), "");
    return probe.output.trimmed().toInt();
}

} // namespace

int recordedPictureCount(const QString& recording)
{
    const QTemporaryDir folder;
    const QString avi = folder.filePath("converted.avi");
    // A failed conversion gives -1, which no real count equals, without running ffprobe.
    return Halden_Client_ChangedRecordFormatFromH264ToAVI(recording, avi) > 0 ? decodedPictureCount(avi) : -1;
}
