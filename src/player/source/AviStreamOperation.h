// AVI files, indexed from the index chunk that they carry.
#pragma once

#include "source/IFileOperator.h"

namespace vidro {

class AviStreamOperation final : public IFileOperator {
public:
    using IFileOperator::IFileOperator;

    std::size_t GetAVIHeaderLen() const override;
    bool CreateIndex(FileSurvey& survey) const override;

private:
    std::optional<Step> stepAt(BlockReader& reader, std::int64_t offset) const override;
};

} // namespace vidro
