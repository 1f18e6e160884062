// The reversible password form of the extended user list: base64 with two characters exchanged, led by their
// positions as two pairs of digits. It hides nothing from whoever knows the format; the devices ask for it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ostrel {

// Nothing when the base64 text has no two different characters.
std::optional<std::string> scramblePassword(std::string_view plain);
std::optional<std::string> unscramblePassword(std::string_view scrambled);

} // namespace ostrel
