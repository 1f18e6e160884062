// Recordings of the DHAV framing, whose frames are numbered by their headers.
#pragma once

#include "source/IFileOperator.h"

namespace vidro {

class StdStreamFileOpr final : public IFileOperator {
public:
    using IFileOperator::IFileOperator;

    void GetFileInfo(REF_VALUE_HEADER& header) const override;
    bool CreateIndex(FileSurvey& survey) const override;

private:
    std::optional<Step> stepAt(BlockReader& reader, std::int64_t offset) const override;
};

} // namespace vidro
