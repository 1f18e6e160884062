// Build tool: writes Blowfish's initial tables, the first hexadecimal digits of the fraction of pi.
#include <cstdint>
#include <fstream>
#include <vector>

namespace {

constexpr std::size_t kPWords = 18;
constexpr std::size_t kSWords = 1024;
constexpr std::size_t kGuardWords = 3;

// A fixed-point number in base 2^32 whose first place is the integer part. Places may leave their range until
// carry() is called.
using Places = std::vector<std::int64_t>;

// Adds factor * arctan(1 / x) by its power series.
void addArctan(Places& sum, std::int64_t factor, std::uint64_t x)
{
    std::vector<std::uint64_t> power(sum.size());
    power[0] = x;
    std::size_t first = 0;
    for (std::uint64_t odd = 1; first < power.size(); odd += 2, factor = -factor) {
        std::uint64_t powerRest = 0;
        std::uint64_t termRest = 0;
        for (std::size_t i = first; i < power.size(); ++i) {
            powerRest = powerRest << 32 | power[i];
            power[i] = powerRest / (x * x);
            powerRest %= x * x;
            termRest = termRest << 32 | power[i];
            sum[i] += factor * static_cast<std::int64_t>(termRest / odd);
            termRest %= odd;
        }
        while (first < power.size() && power[first] == 0)
            ++first;
    }
}

void carry(Places& number)
{
    for (std::size_t i = number.size() - 1; i > 0; --i) {
        number[i - 1] += number[i] >> 32;
        number[i] &= 0xFFFFFFFF;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;

    // Machin's formula.
    Places pi(1 + kPWords + kSWords + kGuardWords);
    addArctan(pi, 16, 5);
    addArctan(pi, -4, 239);
    carry(pi);

    std::ofstream out(argv[1]);
    std::size_t next = 1;
    // Braced in full, as -Wmissing-braces wants arrays of arrays.
    const auto writeWords = [&](std::size_t words, const char* indent) {
        for (std::size_t i = 0; i < words; ++i)
            out << indent << "0x" << pi[next++] << ",\n";
    };
    out << std::hex << "constexpr std::array<std::uint32_t, 18> kPiP = {{\n";
    writeWords(kPWords, "    ");
    out << "}};\nconstexpr std::array<std::array<std::uint32_t, 256>, 4> kPiS = {{\n";
    for (std::size_t row = 0; row < 4; ++row) {
        out << "    {{\n";
        writeWords(kSWords / 4, "        ");
        out << "    }},\n";
    }
    out << "}};\n";
    return out.flush() ? 0 : 1;
}
