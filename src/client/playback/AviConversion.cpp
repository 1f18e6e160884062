/*
 * Converts a recording to AVI in a draft file and renames it to the target only when all of it has
 * succeeded. writeAvi reads the source in chunks, lets the parser cut them into frames and passes
 * these to the AVI writer. The draft lies in a temporary folder that removes itself on every way
 * out.
 */
#include "playback/AviConversion.h"

#include "VidroAvi.h"
#include "VidroParser.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace halden {

namespace {

constexpr qint64 kChunkSize = qint64{256} * 1024;
constexpr int kParserBufferSize = 16 * 1024 * 1024; // takes the key frames of any camera

bool writeAvi(QFile& source, const QByteArray& path, const std::function<bool()>& giveUp)
{
    const std::unique_ptr<void, decltype(&H264_PARSER_Destroy)> parser(
        H264_PARSER_CreateEx(VIDRO_FRAMING_FX, kParserBufferSize), H264_PARSER_Destroy);
    std::unique_ptr<void, decltype(&aviConv_free)> writer(aviConv_init(path.constData()), aviConv_free);
    if (!parser || !writer)
        return false;

    while (!source.atEnd()) {
        QByteArray chunk = source.read(kChunkSize);
        // Nothing read before the end of the file means a read error. giveUp is asked once for
        // each chunk.
        if (chunk.isEmpty() || giveUp())
            return false;
        H264_PARSER_InputData(parser.get(), reinterpret_cast<unsigned char*>(chunk.data()), chunk.size());
        // Frames before the first key frame are refused; a failed write and a full file show at the end.
        while (H264_FRAME_INFO* frame = H264_PARSER_GetNextFrame(parser.get())) {
            const bool isDamaged = frame->nFrameLength == 0;
            if (!isDamaged)
                aviConv_addFrame(writer.get(), frame->pHeader, static_cast<int>(frame->nLength), frame);
        }
    }
    // Released so that the writer is freed just once, here, where its result can be checked; the
    // early returns leave that to the pointer.
    return aviConv_free(writer.release()) == 0;
}

} // namespace

bool convertToAvi(const QString& source, const QString& target, const std::function<bool()>& giveUp)
{
    QFile recording(source);
    // Renaming onto the source would replace the recording.
    if (QFileInfo(source) == QFileInfo(target) || !recording.open(QFile::ReadOnly))
        return false;
    // Beside the target, because a rename cannot cross file systems.
    const QTemporaryDir workshop(QFileInfo(target).absolutePath() + "/.converting-XXXXXX");
    const QByteArray draft = QFile::encodeName(workshop.filePath("draft.avi"));
    return workshop.isValid() && writeAvi(recording, draft, giveUp)
           && std::rename(draft.constData(), QFile::encodeName(target).constData()) == 0;
}

} // namespace halden
