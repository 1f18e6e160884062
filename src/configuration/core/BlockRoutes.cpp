#include "core/BlockRoutes.h"

#include "records/config/DeviceBlock.h"

#include <algorithm>
#include <vector>

namespace ostrel {

std::optional<BlockRoute> routeOf(unsigned long block)
{
    static const struct {
        BlockRoute route;
        std::vector<unsigned long> blocks;
    } kRoutes[] = {
        {{true, true},
         {13,  15,  23,  26,  27,  28,  30,  31,  32,  34,  36,  37,  38,  39,  40,  41,  42,  43,  44,  50,
          54,  57,  58,  59,  60,  65,  66,  67,  69,  70,  71,  72,  73,  74,  75,  76,  79,  80,  81,  82,
          89,  92,  93,  97,  98,  99,  100, 101, 104, 110, 113, 114, 125, 126, 127, 129, 131, 132, 133, 135,
          136, 137, 138, 139, 140, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 156, 157, 158, 159, 160,
          163, 165, 166, 167, 168, 170, 171, 172, 173, 174, 175, 178, 179, 188, 194, 217, 224, 231, 233, 249}},
        {{true, false}, {21, 24, 25, 94, 112}},
        {{false, true}, {51, 53, 88}},
        {{false, false},
         {1, 18, 19, 20, 22, 68, 85, 102, 103, 105, 106, 107, 108, 109, 111, 116, 117, 119, 120, 122, 124, 128, 192}},
    };

    if (block >= DeviceBlock::FirstSearch && block <= DeviceBlock::SearchAll)
        return BlockRoute{true, false};
    for (const auto& [route, blocks] : kRoutes) {
        if (std::find(blocks.begin(), blocks.end(), block) != blocks.end())
            return route;
    }
    return std::nullopt;
}

} // namespace ostrel
