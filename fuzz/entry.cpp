// libFuzzer entry points. LEXORA_FUZZ_FUNCTION names the target function of this executable,
// LEXORA_FUZZ_SELECTOR_BYTES how many selector bytes its inputs start with.
#include "fuzzsupport.h"
#include "fuzztargets.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// "--write-seeds=DIR" writes the seed corpus of a target with selector bytes and exits.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static const char option[] = "--write-seeds=";
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp((*argv)[i], option, sizeof option - 1) == 0) {
            if (LEXORA_FUZZ_SELECTOR_BYTES > 0) {
                LexoraFuzz::writeSelectorSeeds(QString::fromLocal8Bit((*argv)[i] + sizeof option - 1), LEXORA_FUZZ_SELECTOR_BYTES);
            }
            std::exit(0);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString problem = LEXORA_FUZZ_FUNCTION(QByteArrayView(data, qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "lexora fuzz target: %s\n", qUtf8Printable(problem));
        std::abort();
    }
    return 0;
}
