/*
 * Converts recorded frames to AVI in two layers. A worker thread reads the source block by block,
 * lets a parser cut it into frames and hands each to proc(), which decides whether the writer gets
 * it. StartConvert() first waits for the previous worker, then prepares a job that the new one
 * keeps alive, so one conversion runs at a time.
 */
#include "export/AVIConver.h"

#include "framing/H264StreamParser.h"

namespace vidro {

namespace {

constexpr std::size_t kBlockSize = 102400;
constexpr std::int64_t kSearchLimit = std::int64_t{4} * 1024 * 1024;

thread_local bool t_converting = false;

bool isFxRecording(const InputFile& file)
{
    H264StreamParser parser;
    Bytes block(kBlockSize);
    // Steps of 102400 below 4194304 make at most 41 reads. Audio alone settles nothing, as video
    // may still follow, but a file that shows only audio is refused.
    for (std::int64_t offset = 0; offset < kSearchLimit; offset += kBlockSize) {
        const long count = file.read(offset, block.data(), block.size());
        if (count <= 0)
            break;
        parser.ParseData(block.data(), count);
        if (parser.GetStreamType() != VIDRO_FRAMING_UNKNOWN && parser.GetStreamType() != VIDRO_FRAMING_FX_AUDIO)
            break;
    }
    return parser.GetStreamType() == VIDRO_FRAMING_FX;
}

} // namespace

void AVIConver::proc(const H264_FRAME_INFO& frame)
{
    if (frame.nType == VIDRO_FRAME_INFORMATION)
        return;
    // A frame without length ends the run and a key frame begins a new one: of key, predicted,
    // damaged, predicted, key, the third and fourth are dropped.
    m_synced = frame.nFrameLength > 0 && (m_synced || isKeyFrame(frame));
    const bool isStill = frame.nType == VIDRO_FRAME_VIDEO && frame.nEncodeType == VIDRO_ENCODE_STILL;
    if (m_synced && !isStill && frame.pHeader)
        m_writer.addFrame({frame.pHeader, static_cast<std::size_t>(frame.nLength)}, frame);
}

struct FileConverter::Job {
    InputFile source;
    AVIConver avi;
    ConvertProgressCallBack progress = nullptr;
    unsigned long user = 0;

    void report(long done, long total) const
    {
        if (progress)
            progress(done, total, user);
    }
};

FileConverter::~FileConverter()
{
    // The worker sees the flag before its next block. The wait is needed because it still uses
    // this object.
    m_abandoned = true;
    m_thread.wait();
}

bool FileConverter::StartConvert(const char* source, const char* destination, ConvertProgressCallBack progress,
                                 unsigned long user)
{
    if (t_converting)
        return false; // from the progress callback, it would wait for itself

    const std::lock_guard lock(m_mutex);
    m_thread.wait();
    const auto job = std::make_shared<Job>();
    job->progress = progress;
    job->user = user;
    return job->source.open(source) && !job->source.isSameFileAs(destination) && isFxRecording(job->source)
           && job->avi.start(destination)
           && m_thread.start("vidro-convert", [this, job] { ConvertFileThreadFunc(*job); });
}

void FileConverter::ConvertFileThreadFunc(Job& job) const
{
    t_converting = true;
    const long total = job.source.size();
    H264StreamParser parser(H264StreamParser::kRecordingBufferSize);
    Bytes block(kBlockSize);

    long done = 0;
    while (done < total && !m_abandoned) {
        const long count = job.source.read(done, block.data(), std::min<long>(kBlockSize, total - done));
        if (count <= 0)
            break;
        parser.ParseData(block.data(), count);
        while (const H264_FRAME_INFO* frame = parser.GetNextFrame())
            job.avi.proc(*frame);
        done += count;
        if (done < total)
            job.report(done, total);
    }

    // The end is reported only once the file can be used.
    const bool complete = job.avi.stop() && done == total;
    // stop() has run even after a short read, so the file is closed either way. A source of 250000
    // bytes gives reports at 102400, 204800 and, from here, 250000.
    if (!m_abandoned)
        job.report(complete ? total : -1, total);
}

} // namespace vidro
