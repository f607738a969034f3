// Lists the definitions found through the installed library; exits 1 when something is missing.
#include <Lexora/Definition>
#include <Lexora/Repository>
#include <Lexora/Theme>

#include <cstdio>

int main()
{
    Lexora::Repository repository;
    int valid = 0;
    for (const auto &definition : repository.definitions()) {
        if (definition.isValid()) {
            ++valid;
            std::printf("%s\n", qPrintable(definition.name()));
        }
    }
    const bool ok = valid > 0 && repository.defaultTheme().isValid();
    return ok ? 0 : 1;
}
