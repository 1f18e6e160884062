#include "core/PasswordScrambler.h"

#include "security/Base64.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace ostrel {
namespace {

constexpr std::size_t kPrefixLength = 4;
constexpr std::size_t kPositions = 100; // what two digits can name

std::string twoDigits(std::size_t position)
{
    return {static_cast<char>('0' + position / 10), static_cast<char>('0' + position % 10)};
}

} // namespace

std::optional<std::string> scramblePassword(std::string_view plain)
{
    std::string text = security::toBase64(plain);
    const std::size_t reach = std::min(text.size(), kPositions);
    if (text.empty() || text.find_first_not_of(text[0]) >= reach)
        return std::nullopt;

    std::minstd_rand random(std::chrono::system_clock::now().time_since_epoch().count());
    std::uniform_int_distribution<std::size_t> draw(0, reach - 1);
    std::size_t first = 0;
    std::size_t second = 0;
    while (text[first] == text[second]) {
        first = draw(random);
        second = draw(random);
    }
    std::swap(text[first], text[second]);
    return twoDigits(first) + twoDigits(second) + text;
}

std::optional<std::string> unscramblePassword(std::string_view scrambled)
{
    if (scrambled.size() <= kPrefixLength || scrambled.find_first_not_of("0123456789") < kPrefixLength)
        return std::nullopt;
    const auto position = [scrambled](std::size_t at) -> std::size_t {
        return (scrambled[at] - '0') * 10 + (scrambled[at + 1] - '0');
    };

    std::string text(scrambled.substr(kPrefixLength));
    if (position(0) >= text.size() || position(2) >= text.size())
        return std::nullopt;
    std::swap(text[position(0)], text[position(2)]);
    return security::fromBase64(text);
}

} // namespace ostrel
