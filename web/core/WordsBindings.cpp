// The texts the page shows, worded by words/ from the catalogue the page
// carries, with the decimal mark and digit grouping of its language.
#include "PageExperiment.h"
#include "ProfilePicture.h"
#include "words/CatalogueWords.h"
#include "words/MeterText.h"
#include "words/PageTexts.h"
#include "words/VoltageText.h"
#include "words/ZonesText.h"

#include <emscripten/bind.h>

#include <string>

namespace {

using emscripten::val;
using web::PageExperiment;

// { context: { source: translation } }, as the one file carries a catalogue.
words::CatalogueWords::Table TableOf(const val& catalogue)
{
    // Anything but a real object yields an empty table rather than an exception. JavaScript's
    // typeof also answers "object" for null, hence the separate isNull test.
    words::CatalogueWords::Table table;
    if (catalogue.typeOf().as<std::string>() != "object" || catalogue.isNull())
        return table;
    const val keys = val::global("Object").call<val>("keys", catalogue);
    for (const std::string& context : emscripten::vecFromJSArray<std::string>(keys)) {
        const val messages = catalogue[context];
        if (messages.typeOf().as<std::string>() != "object" || messages.isNull())
            continue;
        const val sources = val::global("Object").call<val>("keys", messages);
        for (const std::string& source : emscripten::vecFromJSArray<std::string>(sources)) {
            const val translation = messages[source];
            // Converting a non-string to std::string would throw, so such an entry is skipped and
            // the rest still load: {"a": {"x": "y", "z": 3}} gives the one entry {a, x} with "y".
            if (translation.typeOf().as<std::string>() == "string")
                table[{context, source}] = translation.as<std::string>();
        }
    }
    return table;
}

// Embind hands the new object to its JavaScript handle; the page has to call delete() on that
// handle to free it.
words::CatalogueWords* MakeWords(const val& catalogue, const std::string& decimalMark, const std::string& groupMark)
{
    return new words::CatalogueWords(TableOf(catalogue), decimalMark, groupMark);
}

std::string Meter(const words::CatalogueWords& words, const PageExperiment& experiment)
{
    return words::MeterText(experiment.Reading(), experiment.Running(), words);
}

std::string Zones(const words::CatalogueWords& words, PageExperiment& experiment)
{
    return words::ZonesText(experiment.Core().Profile().Zones(), words);
}

std::string Voltage(const words::CatalogueWords& words, double volts)
{
    return words::VoltageText(volts, words.DecimalMark());
}

// JavaScript's numbers are doubles; a count is whole.
std::string Count(const words::CatalogueWords& words, double value)
{
    // The cast drops a fraction toward zero, so 2.9 counts as 2. The value has to be finite and
    // fit into 64 bits.
    return words.Count(static_cast<int64_t>(value));
}

val Texts(const words::CatalogueWords& words)
{
    const words::PageTexts texts = words::PageTextsIn(words);
    // A plain JavaScript object holding copies of the strings: unlike a Words handle it needs no
    // delete(). The page reads the texts by these property names, so they change together.
    val value = val::object();
    value.set("fullScreen", texts.fullScreen);
    value.set("fullScreenDescription", texts.fullScreenDescription);
    value.set("endDescription", texts.endDescription);
    value.set("arithmeticNote", texts.arithmeticNote);
    return value;
}

} // namespace

EMSCRIPTEN_BINDINGS(kolvane_words)
{
    // The bound functions are free functions; Embind passes the Words object as their first
    // argument, so the page calls words.count(5). PageExperiment must be registered with Embind
    // too before meter and zones can be called.
    emscripten::class_<words::CatalogueWords>("Words")
        .constructor(&MakeWords, emscripten::allow_raw_pointers())
        .function("meter", &Meter)
        .function("zones", &Zones)
        .function("voltage", &Voltage)
        .function("count", &Count)
        .function("pageTexts", &Texts);
}
