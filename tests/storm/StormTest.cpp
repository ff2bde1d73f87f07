// A seeded storm of clicks, keys, slider drags, close requests and repaints
// against the real window, offscreen. Runs start inside the click that starts
// them, so every input is delivered from a queued call: while a run is going
// it reaches the window between two frames, in the run's own event pump.
// Now and then, and after every batch, what must always hold is checked.
//
// STORM_SEED chooses the storm (a failure names it, with the batch and its
// inputs), and STORM_INPUTS how many inputs it has. The window seeds its own
// generator from the clock, so a replay repeats the inputs and their timing
// in frames, not the electrons' random draws.

#include "FormProbe.h"
#include "MarkJournal.h"
#include "StormInput.h"

#include "FormControls.h"
#include "Unit1.h"
#include "shared/VoltageText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

uint64_t FromEnvironment(const char* name, uint64_t otherwise)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 0) : otherwise;
}

// Inside the removal bounds, or just taken out by the grid rule, which parks
// an electron at X = 0.0601 m until its next step removes it.
bool WherePositionsMayBe(const sim::TElectron& e)
{
    const bool alongTheTube = (e.X > -0.0033L && e.X <= 0.05978L) || e.X == 0.0601L;
    return alongTheTube && e.Y > -0.001L && e.Y < 0.0173L;
}

// Keys that no control takes (an arrow on a button, Enter on a slider) are
// ignored by the window, as they should be; QTest warns about each one.
QtMessageHandler previousHandler = nullptr;

void QuietAboutIgnoredKeys(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message == QLatin1String("Keyboard event not accepted by receiving widget"))
        return;
    previousHandler(type, context, message);
}

class Storm : public testing::Test {
protected:
    void SetUp() override
    {
        previousHandler = qInstallMessageHandler(QuietAboutIgnoredKeys);
        form = std::make_unique<TForm1>();
        // Room for the whole layout, so that nothing is scrolled out of reach.
        form->resize(960, 640);
        journal = std::make_unique<MarkJournal>(*form);
        FormProbe(*form).DrawMarksThrough(*journal);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        QCoreApplication::processEvents();
        const QImage picture = FormProbe(*form).TubePicture();
        const auto* bits = reinterpret_cast<const uint32_t*>(picture.constBits());
        tubePicture.assign(bits, bits + picture.width() * picture.height());
    }

    void TearDown() override { qInstallMessageHandler(previousHandler); }

    bool Running() const { return FormProbe(*form).Simulation().run.RunLevels > 0; }

    // Delivers the whole batch, each input from a queued call of its own,
    // and returns when the batch is through and no run is going any more.
    void DeliverBatch()
    {
        delivered = false;
        Post(0, FormProbe(*form).FramesRun() + batch.front().waitFrames);
        while (!delivered)
            QCoreApplication::processEvents();
    }

    // Input i waits until `notBefore` frames are presented, if a run is going
    // to present them. The next input is posted before this one is delivered,
    // since a Start delivered now returns only when its run has ended.
    void Post(size_t i, int64_t notBefore)
    {
        QMetaObject::invokeMethod(
            form.get(), [this, i, notBefore] { Step(i, notBefore); }, Qt::QueuedConnection);
    }

    void Step(size_t i, int64_t notBefore)
    {
        // Only a run started from idle may hand inputs on from inside an
        // input; anything else that handled events would deliver later
        // inputs out of turn.
        if (!deliveringFromIdle.empty() && !(deliveringFromIdle.back() && Running()))
            ADD_FAILURE() << "input " << i << " was delivered while an input was being handled";
        if (Running() && FormProbe(*form).FramesRun() < notBefore) {
            Post(i, notBefore);
            return;
        }
        // A closed window is opened again so that the storm goes on.
        if (!form->isVisible()) {
            form->show();
            form->activateWindow();
        }
        SCOPED_TRACE("input " + std::to_string(i) + ": " + Describe(batch[i]));
        if (i + 1 < batch.size()) {
            Post(i + 1, FormProbe(*form).FramesRun() + batch[i + 1].waitFrames);
        } else {
            levelsAtStop = FormProbe(*form).Simulation().run.RunLevels;
            framesAtStop = FormProbe(*form).FramesRun();
            delivered = true;
        }
        if (Running())
            ++inputsBetweenFrames;
        deepestRun = std::max(deepestRun, FormProbe(*form).Simulation().run.RunLevels);
        mostElectrons =
            std::max(mostElectrons, static_cast<int32_t>(sim::LiveElectrons(FormProbe(*form).Simulation())));
        deliveringFromIdle.push_back(!Running());
        if (batch[i].kind == StormInput::Kind::Check)
            CheckInvariants();
        else
            Deliver(*form, batch[i]);
        deliveringFromIdle.pop_back();
    }

    void CheckInvariants()
    {
        // The keys may choose the realistic model: its electrons are its own run's.
        const sim::SimplifiedModel* plain = sim::SimplifiedOf(FormProbe(*form).Simulation());
        if (!plain) {
            ASSERT_LE(sim::LiveElectrons(FormProbe(*form).Simulation()), sim::RealisticRun::EmissionCap);
        } else {
            const sim::ElectronTable& table = plain->table;
            ASSERT_GE(table.ElectronCount, 0);
            ASSERT_LE(table.ElectronCount, 801);
            for (int32_t slot = 1; slot <= table.ElectronCount; ++slot) {
                const sim::TElectron& e = table.Electrons[size_t(slot)];
                if (!WherePositionsMayBe(e)) {
                    ADD_FAILURE() << "electron in slot " << slot << " of " << table.ElectronCount << " at X "
                                  << double(e.X) << ", Y " << double(e.Y);
                    break;
                }
            }
        }

        FormControls ui{*form};
        const QString readout = VoltageText(ui.ScrollBar1->value() / 10.0L, QLocale::system().decimalPoint());
        EXPECT_EQ(ui.Edit2->text().toStdString(), readout.toStdString()) << "the readout follows the voltage slider";

        EXPECT_TRUE(journal->MatchesRaster(tubePicture));
    }

    std::string Listing(uint64_t seed, int batchNumber) const
    {
        std::ostringstream text;
        text << "STORM_SEED=" << seed << ", batch " << batchNumber << ":";
        for (size_t i = 0; i < batch.size(); ++i)
            text << "\n  " << i << ": " << Describe(batch[i]);
        return text.str();
    }

    // The journal outlives the window that draws through it.
    std::unique_ptr<MarkJournal> journal;
    std::unique_ptr<TForm1> form;
    std::vector<uint32_t> tubePicture;
    std::vector<StormInput> batch;
    bool delivered = false;
    std::vector<bool> deliveringFromIdle;
    // What the storm reached, printed at its end.
    int64_t inputsBetweenFrames = 0;
    int64_t deepestRun = 0;
    int32_t mostElectrons = 0;
    int64_t levelsAtStop = 0;
    int64_t framesAtStop = 0;
};

TEST_F(Storm, InputBetweenFramesKeepsTheWindowConsistent)
{
    const uint64_t seed = FromEnvironment("STORM_SEED", 20240611);
    const int64_t inputs = int64_t(FromEnvironment("STORM_INPUTS", 100000));
    std::printf("storm: STORM_SEED=%llu STORM_INPUTS=%lld\n", static_cast<unsigned long long>(seed),
                static_cast<long long>(inputs));
    StormRandom random(seed);

    int64_t left = inputs;
    for (int number = 0; left > 0; ++number) {
        const int size = static_cast<int>(std::min<int64_t>(left, 1 + random.Below(48)));
        left -= size;
        batch = MakeBatch(random, size);
        SCOPED_TRACE(Listing(seed, number));

        DeliverBatch();
        EXPECT_EQ(FormProbe(*form).Simulation().run.RunLevels, 0);
        EXPECT_EQ(FormProbe(*form).FramesRun() - framesAtStop, levelsAtStop)
            << "the last Stopp ends every run level, each after one more frame";
        CheckInvariants();
        if (HasFailure())
            return;
    }
    std::printf("storm: %lld frames, %lld inputs between frames, runs up to %lld deep, "
                "up to %d electrons\n",
                static_cast<long long>(FormProbe(*form).FramesRun()), static_cast<long long>(inputsBetweenFrames),
                static_cast<long long>(deepestRun), mostElectrons);
}

} // namespace
