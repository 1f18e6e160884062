// What has to be known about one kind of recorded file in order to index it and to find frames in it.
#pragma once

#include "base/File.h"
#include "source/KeyFrameIndex.h"

#include <atomic>
#include <functional>

namespace vidro {

// As stored in the index blob.
enum FileType : std::uint32_t { UnknownFile = 0, FxFile = 1, F2File = 3, AsfFile = 4, DhavFile = 5, AviFile = 6 };

// Fills in the type and the start of the data, from the first 2 MiB.
REF_VALUE_HEADER recogniseFile(const InputFile& file);

// What is known of a file. A walk adds the entries and corrects the rest.
struct FileSurvey {
    REF_VALUE_HEADER header;
    std::int64_t fileSize = 0; // the bytes worth playing
    std::vector<_INDEX_INFO> entries;
};

class IFileOperator {
public:
    // The file has to outlive the operator.
    static std::unique_ptr<IFileOperator> create(std::uint64_t fileType, const InputFile& file);

    explicit IFileOperator(const InputFile& file)
        : m_file(file)
    {
    }
    virtual ~IFileOperator() = default;

    // Estimates the times and the frame count from the two ends of the file.
    virtual void GetFileInfo(REF_VALUE_HEADER&) const {}
    // False when it was ended, the file could not be read, or it holds no key frame.
    virtual bool CreateIndex(FileSurvey& survey) const = 0;
    // Ends the walks, from any thread and for good.
    void EndCreateIndex() { m_running = false; }
    // The offset just past a frame, counting from a key frame before it.
    std::optional<std::int64_t> GetFrameEndPos(const FRAME_POS& from, std::uint64_t frame) const;
    // How many of the file's first bytes a parser has to see before any frame.
    virtual std::size_t GetAVIHeaderLen() const { return 0; }

protected:
    struct Step {
        std::int64_t size = 1;
        bool isVideoFrame = false;
    };

    // What begins at an offset. Nothing at the end of the file.
    virtual std::optional<Step> stepAt(BlockReader& reader, std::int64_t offset) const = 0;

    const InputFile& file() const { return m_file; }
    bool mayGoOn(const FileSurvey& survey) const { return m_running && survey.entries.size() <= kMostIndexEntries; }

    // Fewer unrecognised bytes than this before the end are taken for the end.
    static constexpr std::int64_t kTailSize = 1024;

    // The quick look reads overlapping blocks of this size, a stride apart. Both searches hand the blocks to the
    // visitor until it returns true, and say whether it did.
    static constexpr std::int64_t kLookSize = 4116;
    using Visitor = std::function<bool(ByteView block)>;
    bool searchFromStart(std::int64_t stride, const Visitor& visit) const;
    bool searchFromEnd(std::int64_t stride, const Visitor& visit) const;

private:
    const InputFile& m_file;
    std::atomic<bool> m_running{true};
};

} // namespace vidro
