/*
 * Runs each target, in an ordinary test, on its whole seeds and on damaged copies, with a fixed
 * random sequence so that a failure repeats.
 */
#include "Targets.h"

#include <random>

namespace {

class Replay : public testing::TestWithParam<fuzz::Target> {};

INSTANTIATE_TEST_SUITE_P(, Replay, testing::ValuesIn(fuzz::kTargets), [](const auto& info) { return info.param.name; });

TEST_P(Replay, SurvivesItsSeedsWholeCutAndCorrupted)
{
    std::minstd_rand random(1);
    for (const vidro::Bytes& seed : fuzz::allSeeds(GetParam())) {
        GetParam().run(seed);
        for (int round = 0; !seed.empty() && round < GetParam().replayRounds; ++round) {
            vidro::Bytes input = seed;
            // The round number is the number of changes: round 0 only cuts, round 1 makes one
            // change at full length.
            for (int changes = round; changes > 0; --changes)
                input[random() % input.size()] = std::array<std::uint64_t, 3>{0, 0xFF, random()}[random() % 3];
            if (round % 2 == 0)
                input.resize(random() % input.size());
            GetParam().run(input);
        }
    }
}

} // namespace
