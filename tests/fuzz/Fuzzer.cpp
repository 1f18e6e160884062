// The libFuzzer program. FUZZ_TARGET names the target, and FUZZ_CORPUS the folder that its seeds are put in.
#include "Targets.h"

#include "clips/Clip.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
// Set once by LLVMFuzzerInitialize, which exits when no name matches, so LLVMFuzzerTestOneInput
// may dereference it without a check.
const fuzz::Target* chosen = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Static, so that it outlives this call: the Qt targets need it for every input that follows.
    static const QCoreApplication application(*argc, *argv);
    const char* name = std::getenv("FUZZ_TARGET");
    for (const fuzz::Target& target : fuzz::kTargets) {
        if (name && std::string_view(name) == target.name)
            chosen = &target;
    }
    if (!chosen) {
        std::fputs("FUZZ_TARGET names no target\n", stderr);
        std::exit(2);
    }
    if (const char* corpus = std::getenv("FUZZ_CORPUS")) {
        // Numbers start at 1 and follow the order of allSeeds, so a later start reuses the same
        // names.
        int number = 0;
        for (const vidro::Bytes& seed : fuzz::allSeeds(*chosen))
            clips::writeFile(std::string(corpus) + "/seed" + std::to_string(++number), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    chosen->run({data, size});
    return 0;
}
