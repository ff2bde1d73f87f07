/*
 * Checks how a list of curve names is shortened until each keeps just the parts that tell it from
 * the others. TellApart works in place on the whole list, since what one name may drop depends on
 * what the rest share. The helpers build names of swept and measured curves, and KeptOf reduces a
 * name to its four flags, so that a case can state its outcome as one row per name.
 */
#include "measure/CurveNames.h"

#include <gtest/gtest.h>

#include <vector>

using namespace measure;

namespace {

using Kind = CurveName::Kind;

sim::TubeSettings Mercury(int32_t celsius, int32_t contactTenths = 20)
{
    return {sim::Model::Realistic, gases::Gas::Mercury, celsius, contactTenths};
}

// Neon stands at its gas's standard contact potential, which matters below: a contact is named
// where it departs from that standard, not wherever two gases differ.
const sim::TubeSettings Neon{sim::Model::Realistic, gases::Gas::Neon, 0, sim::StandardContactTenths(gases::Gas::Neon)};
const sim::TubeSettings Simplified{};

CurveName Swept(double retarding, std::optional<sim::TubeSettings> tube)
{
    CurveName name{Kind::Retarding, retarding};
    name.tube = tube;
    return name;
}

CurveName File(const char* file, std::optional<sim::TubeSettings> tube, std::optional<double> retarding = {})
{
    // Without a retarding voltage the name still carries the number 0; its kind is what tells this
    // from a real 0 V.
    CurveName name{retarding ? Kind::MeasuredRetarding : Kind::MeasuredFile, retarding.value_or(0)};
    name.file = file;
    name.tube = tube;
    return name;
}

// The parts a name keeps: model and gas, oven, contact, retarding voltage.
struct Kept {
    // The order matters: KeptOf and the rows below fill these flags by position.
    bool model, oven, contact, retarding;
    bool operator==(const Kept&) const = default;
};

Kept KeptOf(const CurveName& name)
{
    return {name.modelNamed, name.ovenNamed, name.contactNamed, name.retardingNamed};
}

// GoogleTest finds this by argument-dependent lookup and prints the flags by name when a
// comparison fails.
void PrintTo(const Kept& kept, std::ostream* out)
{
    *out << "{model " << kept.model << ", oven " << kept.oven << ", contact " << kept.contact << ", retarding "
         << kept.retarding << '}';
}

} // namespace

TEST(CurveNames, EachKeepsWhatTellsItApartFromTheOthersListed)
{
    // A part is kept where it varies among the names that have it. A swept name left with nothing
    // falls back to its whole tube, while a file's name can stand on the file alone. In the
    // contact case 2.0 V is mercury's own and goes unsaid, so the first curve would be left bare
    // and keeps its tube; the second is told by its 3.5 V.
    const struct {
        const char* what;
        std::vector<CurveName> names;
        std::vector<Kept> kept;
    } cases[] = {
        {"one curve alone keeps its whole tube", {Swept(1.5, Mercury(180))}, {{true, true, true, false}}},
        {"two mercury curves go by their ovens",
         {Swept(1.5, Mercury(150)), Swept(1.5, Mercury(200))},
         {{false, true, false, false}, {false, true, false, false}}},
        {"two files of ours at two ovens: the files and the ovens",
         {File("hg150.csv", Mercury(150)), File("hg200.csv", Mercury(200))},
         {{false, true, false, false}, {false, true, false, false}}},
        {"a family of one tube goes by its retarding voltages",
         {Swept(0, Neon), Swept(1, Neon), Swept(2, Neon)},
         {{false, false, false, true}, {false, false, false, true}, {false, false, false, true}}},
        {"gases apart, and the oven that only mercury has",
         {Swept(1.5, Mercury(180)), Swept(1.5, Neon), Swept(1.5, Simplified)},
         {{true, true, false, false}, {true, true, false, false}, {true, true, false, false}}},
        {"a contact potential that differs; the gas's own says nothing, so that curve keeps its tube",
         {Swept(1.5, Mercury(180)), Swept(1.5, Mercury(180, 35))},
         {{true, true, true, false}, {false, false, true, false}}},
        {"a measured family beside a sweep: the retarding voltages of those that have one",
         {File("schar.csv", Mercury(180), 0.5), File("schar.csv", Mercury(180), 1.0), File("hg.csv", Mercury(180)),
          Swept(1.0, Mercury(160))},
         {{false, true, false, true},
          {false, true, false, true},
          {false, true, false, false},
          {false, true, false, true}}},
        {"a simulation sharing everything with its file keeps its tube",
         {File("hg.csv", Mercury(180)), Swept(1.5, Mercury(180))},
         {{false, false, false, false}, {true, true, true, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, because TellApart changes the names and the cases are const.
        std::vector<CurveName> names = c.names;
        TellApart(names);
        ASSERT_EQ(names.size(), c.kept.size());
        for (size_t k = 0; k < names.size(); ++k)
            EXPECT_EQ(KeptOf(names[k]), c.kept[k]) << "name " << k;
    }
}

// Curves named without their tube (no realistic one among them) are left as
// they are, and do not count among those that are.
TEST(CurveNames, NamesWithoutATubeAreLeftAlone)
{
    std::vector<CurveName> names{Swept(0, std::nullopt), Swept(1.5, std::nullopt), File("a.csv", std::nullopt),
                                 Swept(1.5, Mercury(180))};
    TellApart(names);
    // All four flags still stand as a new name has them.
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(KeptOf(names[k]), (Kept{true, true, true, true})) << k;
    // Its 1.5 V is dropped although another name has 0 V, since that one has no tube and is not
    // compared.
    EXPECT_EQ(KeptOf(names[3]), (Kept{true, true, true, false})) << "alone among those with a tube";
}
