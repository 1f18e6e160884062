// Recordings of the 00 00 01 Fx framing. Their index ends with an entry for the end of the file.
#pragma once

#include "source/IFileOperator.h"

namespace vidro {

class NewStreamFileOpr final : public IFileOperator {
public:
    using IFileOperator::IFileOperator;

    void GetFileInfo(REF_VALUE_HEADER& header) const override;
    bool CreateIndex(FileSurvey& survey) const override;

private:
    std::optional<Step> stepAt(BlockReader& reader, std::int64_t offset) const override;
};

} // namespace vidro
