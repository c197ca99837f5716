// The case table's rows of a picture's size on paper (--size=120mm): what is said of
// the SVG written, and the sizes and the kind of picture that are refused. The
// picture itself is read back in cli_picture_cases.cpp.
#include "tests/cli/cli_case_table.h"

namespace {

// clang-format off
const CaseTable ON_PAPER = named({
    {"1 25 --flip --svg={dir}/karte.svg --size=120mm", 0, {line("^25\\. Januar")},
     {line(R"(^datumstafel-cli: '.*' geschrieben, 120 × 144,9 mm \(448 × 541 Pixel\)\.$)")},
     {.writes = "{dir}/karte.svg"}},
    {"--calendar --svg={dir}/jahr.svg --size=297mm", 0, {line("^Lösungen je Tag")},
     {line(R"(^datumstafel-cli: '.*' geschrieben, 297 × 445,5 mm \(1120 × 1680 Pixel\)\.$)")},
     {.writes = "{dir}/jahr.svg"}},
    // A PNG has pixels and no size on paper.
    usage("1 25 --png=karte.png --size=120mm", R"('--size=120mm' geht nicht mit '--png=karte\.png'\.$)"),
    usage("--size 120mm --png karte.png 1 25", R"('--size 120mm' geht nicht mit '--png karte\.png'\.$)"),
    usage("1 25 --svg=karte.svg --size=9mm", R"('--size' braucht 10mm bis 1000mm, nicht '9mm'\.$)"),
    usage("1 25 --svg=karte.svg --size=1001mm", R"('--size' braucht 10mm bis 1000mm, nicht '1001mm'\.$)"),
    usage("1 25 --svg=karte.svg --size=12,5mm", R"('--size' braucht 10mm bis 1000mm, nicht '12,5mm'\.$)"),
    usage("1 25 --size=120mm", R"('--size=120mm' gilt nur zusammen mit '--png' oder '--svg'\.$)"),
});
// clang-format on

}  // namespace

INSTANTIATE_TEST_SUITE_P(OnPaper, CliCases, ::testing::ValuesIn(ON_PAPER), caseName);
