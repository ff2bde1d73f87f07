#include "FormProbe.h"
#include "RunningForm.h"

#include "shared/Settings.h"
#include "sim/Apparatus.h"
#include "sim/realistic/RealisticRun.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

#include <cstring>

namespace {

using TubeInTheWindow = RunningForm;

QComboBox& ModelBox(TForm1& form)
{
    return *form.findChild<QComboBox*>(QStringLiteral("tubeModel"));
}
QComboBox& GasBox(TForm1& form)
{
    return *form.findChild<QComboBox*>(QStringLiteral("tubeGas"));
}
QSpinBox& OvenBox(TForm1& form)
{
    return *form.findChild<QSpinBox*>(QStringLiteral("tubeOven"));
}
QDoubleSpinBox& ContactBox(TForm1& form)
{
    return *form.findChild<QDoubleSpinBox*>(QStringLiteral("tubeContact"));
}

// Kept values are read back as they were chosen; one out of range or of the
// wrong type gives its default, and a clean folder the simplified model.
TEST(TubeSettingsKept, ReadBackOrFallBackToTheDefault)
{
    using gases::Gas;
    using sim::Model;
    struct Row {
        const char* name;
        std::vector<std::pair<const char*, QVariant>> kept;
        sim::TubeSettings read;
    };
    const Row rows[] = {
        {"clean", {}, {}},
        {"as chosen",
         {{"tube/model", "realistic"},
          {"tube/gas", "neon"},
          {"tube/temperatureC", 150},
          {"tube/contactTenths/neon", 31}},
         {Model::Realistic, Gas::Neon, 150, 31}},
        {"unknown names", {{"tube/model", "exact"}, {"tube/gas", "xenon"}}, {Model::Simplified, Gas::Mercury, 180, 20}},
        {"out of range",
         {{"tube/model", "realistic"}, {"tube/temperatureC", 500}, {"tube/contactTenths/mercury", 51}},
         {Model::Realistic, Gas::Mercury, 180, 20}},
        {"wrong type",
         {{"tube/model", "realistic"},
          {"tube/gas", "argon"},
          {"tube/temperatureC", "hot"},
          {"tube/contactTenths/argon", "far"}},
         {Model::Realistic, Gas::Argon, 180, 20}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QSettings().clear();
        for (const auto& [key, value] : row.kept)
            QSettings().setValue(QLatin1String(key), value);
        EXPECT_EQ(settings::Tube(), row.read);
    }
    QSettings().clear();
}

// The program starts in the tube chosen last, the slider over its range; the
// settings that do not apply are disabled.
TEST_F(TubeInTheWindow, StartsInTheTubeChosenLast)
{
    EXPECT_EQ(ModelBox(*form).currentIndex(), 0);
    EXPECT_FALSE(GasBox(*form).isEnabled());
    EXPECT_EQ(ui().ScrollBar1->maximum(), 300);

    ModelBox(*form).setCurrentIndex(1);
    GasBox(*form).setCurrentIndex(1); // neon
    ContactBox(*form).setValue(3.0);
    GasBox(*form).setCurrentIndex(0); // mercury keeps its own
    EXPECT_EQ(ContactBox(*form).value(), 2.0);
    OvenBox(*form).setValue(150);
    GasBox(*form).setCurrentIndex(1);
    EXPECT_EQ(ContactBox(*form).value(), 3.0);
    EXPECT_FALSE(OvenBox(*form).isEnabled()) << "neon has no oven";
    QWidget& profile = *form->findChild<QWidget*>(QStringLiteral("excitationProfile"));
    EXPECT_FALSE(profile.isVisible()) << "the excitation profile is off unless chosen";
    Click(form->findChild<QPushButton*>(QStringLiteral("profileButton")));
    EXPECT_TRUE(profile.isVisible());

    form.reset();
    SetUp();
    EXPECT_EQ(ModelBox(*form).currentIndex(), 1);
    EXPECT_EQ(GasBox(*form).currentIndex(), 1);
    EXPECT_EQ(ContactBox(*form).value(), 3.0);
    EXPECT_EQ(OvenBox(*form).value(), 150);
    EXPECT_EQ(ui().ScrollBar1->maximum(), 800);
    EXPECT_TRUE(ui().ScrollBar1->accessibleDescription().contains(QStringLiteral("80.0 V")));
    EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("excitationProfile"))->isVisible());
    QSettings().clear();
}

class NoTubeMarks final : public sim::TubeMarks {
public:
    void SelectNotXor() override {}
    void ToggleMark(int32_t, int32_t) override {}
    void ToggleFlash(int32_t, int32_t, int32_t, int32_t) override {}
};

sim::TubeSettings MercuryAt(int32_t celsius)
{
    return {sim::Model::Realistic, gases::Gas::Mercury, celsius, sim::StandardContactTenths(gases::Gas::Mercury)};
}

// Elastic collisions per electron collected by a fresh realistic mercury run
// at 25 V in frames of 1e-11 s from frame 12500 to frame 20500.
double ElasticPerCollectedLate(int32_t celsius)
{
    sim::RealisticRun run(MercuryAt(celsius), 1);
    NoTubeMarks marks;
    sim::CollectedStats before;
    for (int frame = 1; frame < 20500; ++frame) {
        if (frame == 12500)
            before = run.Collected();
        run.Frame(250, sim::StandardRetardingPosition, 1e-11, marks);
    }
    return (run.Collected().elastic - before.elastic) /
           static_cast<double>(run.Collected().electrons - before.electrons);
}

// The oven acts on a running realistic run from its next frame: its collision
// rates become a fresh run's at the new oven, and the electrons collected
// later collide far less than at the oven before, towards what a fresh run
// at the new one gives (those collected soon after the change spent some of
// their way in the denser vapour); a new gas ends the run and empties the
// tube, while the curve's points stay.
TEST_F(TubeInTheWindow, OvenActsOnTheRunAndANewGasEndsItAndEmptiesTheTube)
{
    ModelBox(*form).setCurrentIndex(1);
    ui().ScrollBar1->setValue(250);
    ui().ScrollBar2->setValue(400);
    FormProbe probe(*form);
    bool flashed = false;
    // Frames of 1e-11 s: the meter settles for 1e-7 s, at each oven.
    std::function<void()> watch = [&] {
        flashed = !probe.Flashes().Shown().empty();
        if (!flashed)
            AtFrame(2, watch);
    };
    AtFrame(2, watch);
    AtFrame(10200, [&] { OvenBox(*form).setValue(150); });
    // Counted once the electrons of the denser vapour are out of the way.
    sim::CollectedStats before, late;
    double measuringStep = 0;
    AtFrame(12500, [&] { before = sim::RealisticOf(probe.Simulation())->Collected(); });
    AtFrame(20500, [&] {
        late = sim::RealisticOf(probe.Simulation())->Collected();
        measuringStep = sim::RealisticOf(probe.Simulation())->MeasuringTimeStep();
    });
    AtFrame(20500, [&] { GasBox(*form).setCurrentIndex(1); });
    EXPECT_EQ(RunFromStart(), 20500);
    EXPECT_EQ(measuringStep, sim::RealisticRun(MercuryAt(150), 1).MeasuringTimeStep());
    const double warm = ElasticPerCollectedLate(180);
    const double cool = ElasticPerCollectedLate(150);
    ASSERT_LT(cool, 0.5 * warm) << "the two ovens collide apart";
    ASSERT_GT(late.electrons - before.electrons, 40);
    const double inTheWindow = (late.elastic - before.elastic) / static_cast<double>(late.electrons - before.electrons);
    EXPECT_LT(inTheWindow, 0.85 * warm) << "the oven changed during the run acts on its collisions";
    EXPECT_GT(inTheWindow, 0.8 * cool);
    EXPECT_TRUE(flashed) << "excitations are kept for the presentation";
    EXPECT_EQ(sim::LiveElectrons(probe.Simulation()), 0);
    EXPECT_TRUE(probe.Flashes().Shown().empty());
    const QImage picture = probe.TubePicture();
    EXPECT_EQ(0, std::memcmp(probe.Raster().Pixels(), picture.constBits(), 825 * 227 * 4)) << "the bare tube";
    EXPECT_EQ(probe.MeterText(), QStringLiteral("\u2013"));
    const measure::Curve points = probe.RunPoints();
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front().tube.model, sim::Model::Realistic);
    EXPECT_EQ(points.front().tube.temperatureC, 150) << "the points carry the oven each was counted at";
    EXPECT_EQ(points.back().tube.temperatureC, 180);
    QSettings().clear();
}

// INFO shows the sheet of the model in force.
TEST_F(TubeInTheWindow, InfoShowsTheSheetOfTheModelInForce)
{
    const auto sheet = [&] {
        Click(ui().Button3);
        const QImage shown = ui().Image3->pixmap().toImage();
        Click(ui().Button5);
        return shown;
    };
    const QImage simplified = sheet();
    ModelBox(*form).setCurrentIndex(1);
    const QImage realistic = sheet();
    ASSERT_FALSE(realistic.isNull());
    EXPECT_EQ(realistic.size(), simplified.size());
    EXPECT_NE(realistic, simplified);
    ModelBox(*form).setCurrentIndex(0);
    EXPECT_EQ(sheet(), simplified);
    QSettings().clear();
}

// Back in the simplified model a voltage above 30.0 V becomes 30.0 V, and
// the readout and the slider's description follow.
TEST_F(TubeInTheWindow, BackToTheSimplifiedModelTheVoltageEndsAt30)
{
    ModelBox(*form).setCurrentIndex(1);
    ui().ScrollBar1->setValue(650);
    EXPECT_EQ(ui().Edit2->text(), "65.0 V");
    ModelBox(*form).setCurrentIndex(0);
    EXPECT_EQ(ui().ScrollBar1->value(), 300);
    EXPECT_EQ(ui().Edit2->text(), "30.0 V");
    EXPECT_TRUE(ui().ScrollBar1->accessibleDescription().contains(QStringLiteral("30.0 V")));
    QSettings().clear();
}

// The meter starts again whenever the tube is emptied: a reading of the
// realistic tube, stopped, then a change of model or gas at rest leaves it
// empty, as a change during the run does.
TEST_F(TubeInTheWindow, AnEmptiedTubeEmptiesTheMeterRunOrNoRun)
{
    struct Row {
        const char* name;
        std::function<void(TForm1&)> change;
        bool duringTheRun;
    };
    const Row rows[] = {
        {"model at rest", [](TForm1& form) { ModelBox(form).setCurrentIndex(0); }, false},
        {"gas at rest", [](TForm1& form) { GasBox(form).setCurrentIndex(2); }, false},
        {"model during the run", [](TForm1& form) { ModelBox(form).setCurrentIndex(0); }, true},
    };
    FormProbe probe(*form);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ModelBox(*form).setCurrentIndex(1);
        GasBox(*form).setCurrentIndex(0);
        ui().ScrollBar1->setValue(250);
        ui().ScrollBar2->setValue(400);
        // Frames of 1e-11 s: settled after 10,000, read 3,000 later.
        AtFrame(14000, [&] {
            ASSERT_TRUE(probe.Simulation().run.RunLevels > 0);
            if (row.duringTheRun)
                row.change(*form);
            else
                Click(ui().Button4);
        });
        EXPECT_EQ(RunFromStart(), 14000);
        if (!row.duringTheRun) {
            ASSERT_NE(probe.MeterText().toStdString(), "\u2013") << "the run's reading stays after Stopp";
            row.change(*form);
        }
        EXPECT_EQ(probe.MeterText().toStdString(), "\u2013");
        EXPECT_EQ(sim::LiveElectrons(probe.Simulation()), 0);
    }
    QSettings().clear();
}

} // namespace
