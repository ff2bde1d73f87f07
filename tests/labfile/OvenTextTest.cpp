// The oven a lab file says it was measured at: our export's column, a header
// or comment line, or the file's name; nothing where none says it, and no
// room temperature taken for an oven.
#include "labfile/OvenText.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each row gives OvenSaid a file's text and name and states the Celsius value it must find, or
// none. The same 170 counts in "hg_170C.csv" but not in "/lab/170C/kurve.csv", as a folder says
// nothing of the file, and the C of "150CH1" is no unit because a letter follows it.
TEST(OvenText, TheFormsAFileSaysItsOvenIn)
{
    // The literals break off after \xB0 because a hex escape takes in every hex digit that
    // follows, and the C of the unit is one. An empty optional keeps "no oven said" apart from a
    // reading of zero degrees.
    const struct {
        const char* name;
        const char* text;
        const char* fileName;
        std::optional<double> celsius;
    } rows[] = {
        {"our export", "voltage_V,current_pA,model,gas,temperature_C,contact_V\n0,1,realistic,mercury,165,2\n",
         "kurve.csv", 165},
        {"our export of neon", "voltage_V,current_pA,model,gas,temperature_C,contact_V\n0,1,realistic,neon,,2.5\n",
         "neon.csv", std::nullopt},
        {"a comment",
         "# Ofen: 170 \xC2\xB0"
         "C\nU/V;I/nA\n0;1\n",
         "a.txt", 170},
        {"a comment, decimal comma",
         "% Temperatur = 182,5 \xC2\xB0"
         "C\nU/V\tI/nA\n0\t1\n",
         "a.txt", 182.5},
        {"a preamble's fields",
         "Ofentemperatur;185;\xC2\xB0"
         "C\nU/V;I/nA\n0;1\n",
         "a.csv", 185},
        {"in a header",
         "U/V,I/nA (T=150 \xC2\xB0"
         "C)\n0,1\n",
         "a.csv", 150},
        {"degC", "# oven 160 degC\n0 1\n", "a.dat", 160},
        {"a bare C", "# T = 175 C\n0 1\n", "a.dat", 175},
        {"the file's name", "U/V,I/nA\n0,1\n", "/home/lab/hg_170C.csv", 170},
        {"the file's name with a degree sign", "U/V,I/nA\n0,1\n",
         "Messung 185 \xC2\xB0"
         "C.txt",
         185},
        {"the file says it before its name does",
         "# Ofen 160 \xC2\xB0"
         "C\n0,1\n",
         "hg_170C.csv", 160},
        // What is no oven.
        {"room temperature",
         "# Raumtemperatur 22 \xC2\xB0"
         "C\n0 1\n",
         "neon.txt", std::nullopt},
        {"a number in the data", "U/V,I/nA\n170,1\n180 C,2\n", "a.csv", std::nullopt},
        {"a channel, not Celsius", "TIME,CH1\n0,1\n", "scope_150CH1.csv", std::nullopt},
        {"a folder's name", "U/V,I/nA\n0,1\n", "/lab/170C/kurve.csv", std::nullopt},
        {"nothing", "", "", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The comparison is exact, which 182.5 allows, being a binary fraction. A row that fails
        // leaves the later ones checked.
        EXPECT_EQ(labfile::OvenSaid(row.text, row.fileName), row.celsius);
    }
}

} // namespace
