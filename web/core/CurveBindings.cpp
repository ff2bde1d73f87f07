// The curve for the page: the experiment's curves, the sweeps on the page's
// workers, the lab file's import, in the page's words.
#include "PageCurves.h"
#include "figure/Figure.h"
#include "words/CatalogueWords.h"

#include <emscripten/bind.h>

#include <memory>
#include <string>

namespace {

using emscripten::val;

// The catalogue of the page's language as it carries it, { context: {
// source: translation } }, as the table the words look templates up in.
words::CatalogueWords::Table TableOf(const val& catalogue)
{
    // Stays empty when the page gives no catalogue, and then there are no translations to look up.
    words::CatalogueWords::Table table;
    // JavaScript's typeof says "object" for null as well, so null needs its own test; without it
    // Object.keys would throw on null.
    if (catalogue.typeOf().as<std::string>() != "object" || catalogue.isNull())
        return table;
    const val contexts = val::global("Object").call<val>("keys", catalogue);
    for (int c = 0; c < contexts["length"].as<int>(); ++c) {
        const std::string context = contexts[c].as<std::string>();
        const val messages = catalogue[context];
        const val sources = val::global("Object").call<val>("keys", messages);
        for (int s = 0; s < sources["length"].as<int>(); ++s) {
            const std::string source = sources[s].as<std::string>();
            // Only plain strings enter the table. An entry of another kind, such as an array of
            // forms, is left out, because reading it as a string would fail.
            if (messages[source].typeOf().as<std::string>() == "string")
                table[{context, source}] = messages[source].as<std::string>();
        }
    }
    return table;
}

// The curves with the words they are said in, which they outlive.
class Curves {
public:
    // The words are built first and then handed to the curves by reference. The experiment is also
    // taken by reference and is not owned here.
    Curves(web::PageExperiment& experiment, val executor, int32_t workers, val listener, const val& catalogue,
           const std::string& decimalMark, const std::string& groupMark)
        : words_(TableOf(catalogue), decimalMark, groupMark),
          curves_(experiment, std::move(executor), workers, std::move(listener), words_)
    {
    }

    // The way from each bound function below to the page's curves.
    web::PageCurves& Of() { return curves_; }

private:
    // Has to stay declared before curves_: members are built in the order of declaration and
    // destroyed in reverse, so the words exist before the curves get their reference and go only
    // after them.
    words::CatalogueWords words_;
    web::PageCurves curves_;
};

// The object is created with new and belongs to the page's handle, which frees it by delete();
// garbage collection alone is not to be relied on. The experiment is dereferenced at once, so the
// page has to pass one and not null.
Curves* MakeCurves(web::PageExperiment* experiment, val executor, int32_t workers, val listener, val catalogue,
                   std::string decimalMark, std::string groupMark)
{
    return new Curves(*experiment, std::move(executor), workers, std::move(listener), catalogue, decimalMark,
                      groupMark);
}

bool SetSweeps(Curves& curves, bool coarseOnly, int32_t stepTenths)
{
    return curves.Of().SetSweeps(coarseOnly, stepTenths);
}
bool StartCurve(Curves& curves)
{
    return curves.Of().StartCurve();
}
bool StartFamily(Curves& curves)
{
    return curves.Of().StartFamily();
}
bool StartTemperatures(Curves& curves)
{
    return curves.Of().StartTemperatures();
}
bool StartBeside(Curves& curves, int32_t ovenC)
{
    return curves.Of().StartBeside(ovenC);
}
val BesideOven(Curves& curves)
{
    return curves.Of().BesideOven();
}
void Cancel(Curves& curves)
{
    curves.Of().Cancel();
}
void Clear(Curves& curves)
{
    curves.Of().Clear();
}
bool Running(Curves& curves)
{
    return curves.Of().Running();
}
bool Outcome(Curves& curves, const val& value)
{
    return curves.Of().Outcome(value);
}
// As a std::string parameter, bytes takes a Uint8Array unchanged, while a JavaScript string would
// arrive encoded as UTF-8. A lab file in another encoding therefore keeps its bytes only when it
// is passed as an array.
val ReadFile(Curves& curves, const std::string& bytes, const std::string& fileName)
{
    return curves.Of().Dialog().ReadFile(bytes, fileName);
}
val Reread(Curves& curves, int32_t delimiter, int32_t decimal)
{
    return curves.Of().Dialog().Reread(delimiter, decimal);
}
val TypedFactor(Curves& curves, const std::string& text)
{
    return curves.Of().Dialog().TypedFactor(text);
}
bool SetHidden(Curves& curves, const std::string& kind, int32_t index, bool hidden)
{
    return curves.Of().SetHidden(kind, index, hidden);
}
bool Remove(Curves& curves, const std::string& kind, int32_t index)
{
    return curves.Of().Remove(kind, index);
}
val Choice(Curves& curves, int32_t voltage, int32_t current, double factor, int32_t sweep)
{
    return curves.Of().Dialog().Choice(voltage, current, factor, sweep);
}
// Goes to the curves themselves, whereas reading, rereading, the typed factor and the choice go to
// their dialog.
bool Import(Curves& curves, int32_t voltage, int32_t current, double factor, int32_t unit, bool flipSign, int32_t sweep)
{
    return curves.Of().Import(voltage, current, factor, unit, flipSign, sweep);
}
val View(Curves& curves)
{
    return curves.Of().View();
}

std::string DataCsv(Curves& curves)
{
    return curves.Of().DataCsv();
}

// At the size asked for where each side is one a figure can have, landscape otherwise.
std::string FigureSvg(Curves& curves, int32_t width, int32_t height)
{
    // Both limits are inclusive, and one side out of range discards both: a fitting width with too
    // great a height gives the landscape size, not a clamped height.
    const auto fits = [](int32_t side) { return side >= figure::SmallestSide && side <= figure::LargestSide; };
    return curves.Of().FigureSvg(fits(width) && fits(height) ? figure::Size{width, height} : figure::Landscape);
}

std::string ResultsCsv(Curves& curves)
{
    return curves.Of().ResultsCsv();
}

} // namespace

EMSCRIPTEN_BINDINGS(kolvane_curves)
{
    // Each function takes Curves& first, which embind fills with the object the method is called
    // on; the page passes only the remaining arguments. The constructor takes MakeCurves' seven in
    // their order.
    emscripten::class_<Curves>("Curves")
        .constructor(&MakeCurves, emscripten::allow_raw_pointers())
        .function("setSweeps", &SetSweeps)
        .function("startCurve", &StartCurve)
        .function("startFamily", &StartFamily)
        .function("startTemperatures", &StartTemperatures)
        .function("startBeside", &StartBeside)
        .function("besideOven", &BesideOven)
        .function("cancel", &Cancel)
        .function("clear", &Clear)
        .function("running", &Running)
        .function("outcome", &Outcome)
        .function("readFile", &ReadFile)
        .function("reread", &Reread)
        .function("typedFactor", &TypedFactor)
        .function("choice", &Choice)
        .function("import", &Import)
        .function("setHidden", &SetHidden)
        .function("remove", &Remove)
        .function("view", &View)
        .function("dataCsv", &DataCsv)
        .function("figureSvg", &FigureSvg)
        .function("resultsCsv", &ResultsCsv);
}
