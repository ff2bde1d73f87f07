#include "FrameStep.h"

#include "PlainRun.h"
#include "Threshold.h"

#include <array>

namespace sim {

namespace {

const Threshold GapStart = Around(GapStartX);
const Threshold RetardingStart = Around(RetardingStartX);
// Square of the speed of an electron with 4.9 eV: 2 * 4.9 * 1.6e-19 / 9.1e-31.
const Threshold ExcitationSpeedSquared = Around(ExtendedConstant(1723076923076.9230771L, 0x4027, 0xc897b1a762762764u));
const Threshold LeftBound = Around(CathodeSideX);
const Threshold RightBound = Around(CollectorX);
const Threshold TopBound = Around(TopWallY);
const Threshold BottomBound = Around(BottomWallY);
// Pixels well inside the removal bounds above (columns -5 and 825, rows -13
// and 228): an electron on them is surely not removed.
constexpr int32_t SafeLeftColumn = -3;
constexpr int32_t SafeRightColumn = 823;
constexpr int32_t SafeTopRow = -11;
constexpr int32_t SafeBottomRow = 226;
const Threshold GridPlane = Around(GridPlaneX);

// The current rounding mode is round-to-nearest-even, which is Round().
int32_t RoundToInt(Extended v)
{
    return static_cast<int32_t>(RoundToInteger(v));
}

void MoveMark(TElectron& e, int32_t col, int32_t row, TubeMarks& marks)
{
    const int32_t fromCol = e.DrawnX;
    const int32_t fromRow = e.DrawnY;
    marks.ToggleMark(fromCol, fromRow);
    marks.ToggleMark(col, row);
    e.DrawnX = col;
    e.DrawnY = row;
    if (e.Flash == 1) {
        marks.ToggleFlash(col, row, col + 2, row + 2);
        // Once per excitation, at the mark the electron was excited at: it
        // rests there until its mark first moves.
        marks.Excitation(fromCol, fromRow, 0);
        e.Flash = 2;
    } else if (e.Flash == 2) {
        // Takes the flash back where it was drawn when the electron has moved
        // one column right on the same row, as it does after an excitation.
        marks.ToggleFlash(col - e.Flash + 1, row, col - e.Flash + 3, row + 2);
        e.Flash = 0;
    }
}

// What the field does in one region during this frame. It depends only on
// the region, the voltage and the time step, so it is worked out once per
// frame; every value is the one the per-electron sums would give.
struct RegionField {
    Extended voltage;
    Extended force;
    Extended acceleration;
    Extended deltaV; // acceleration * TimeStep
};

RegionField FieldOf(Extended voltage, double fieldLength, Extended TimeStep)
{
    RegionField f;
    f.voltage = voltage;
    f.force = voltage * ElementaryCharge / static_cast<Extended>(fieldLength);
    f.acceleration = f.force / ElectronMass;
    f.deltaV = f.acceleration * TimeStep;
    return f;
}

struct FrameFields {
    RegionField region[3];
};

// The field length the frame's working values show after an electron was
// stepped in region: the gap leaves it as the electron before left it.
double FieldLengthAfter(Region region, double fieldLength)
{
    if (region == Accelerating)
        return AcceleratingLength;
    if (region == Retarding)
        return RetardingLength;
    return fieldLength;
}

Region RegionOf(Extended X)
{
    if (Below(X, GapStart))
        return Accelerating;
    if (AtOrAbove(X, RetardingStart))
        return Retarding;
    return Gap;
}

bool LeavesTheTube(Extended x, Extended y, int32_t col, int32_t row)
{
    if (col >= SafeLeftColumn && col <= SafeRightColumn && row >= SafeTopRow && row <= SafeBottomRow)
        return false;
    return AtOrBelow(x, LeftBound) || Above(x, RightBound) || AtOrBelow(y, TopBound) || AtOrAbove(y, BottomBound);
}

// Counts an electron that leaves, stepped from x0 to x. One that started its
// step where the grid rule puts them was taken out there; an electron that
// gets that far by itself is removed before it can start a step there.
void CountDeparture(Departures& departures, Extended x0, Extended x)
{
    if (Above(x, RightBound))
        ++(x0 == TakenOutX ? departures.grid : departures.collector);
    else if (AtOrBelow(x, LeftBound))
        ++departures.cathode;
    else
        ++departures.wall;
}

// Steps the electron in slot i and returns the region it was stepped in.
Region StepElectron(ElectronTable& table, int32_t i, const FrameFields& fields, Extended TimeStep, TubeMarks& marks,
                    Departures& departures)
{
    TElectron& e = table.Electrons[i];

    // Worked in locals and stored once: every value is rounded to extended
    // precision exactly as the step's formulas say.
    const Region region = RegionOf(e.X);
    Extended vx = fields.region[region].deltaV + e.VX;
    Extended vy = e.VY;
    if (Above(vx * vx + vy * vy, ExcitationSpeedSquared)) {
        e.Flash = 1;
        vx = 0;
        vy = 0;
        e.VY = 0;
    }
    e.VX = vx;

    const Extended x0 = e.X;
    const Extended x = vx * TimeStep + x0;
    e.X = x;
    // With VY zero, as after every excitation, Y + 0 * TimeStep is Y itself.
    Extended y = e.Y;
    if (vy != 0) {
        y = vy * TimeStep + y;
        e.Y = y;
    }

    const int32_t col = PixelColumn(x);
    const int32_t row = PixelRow(y);
    if (col != e.DrawnX || row != e.DrawnY)
        MoveMark(e, col, row, marks);

    if (LeavesTheTube(x, y, col, row)) {
        CountDeparture(departures, x0, x);
        RemoveElectron(table, i);
    }
    return region;
}

void ApplyGridRule(TElectron& e, RandomSource& random)
{
    if (!e.GridPassed && e.Flash <= 1 && AtOrAbove(e.X, GridPlane)) {
        e.GridPassed = true;
        if (random.Random(100) < TakeOutGoingIn)
            e.X = TakenOutX;
    }
    if (e.GridPassed && AtOrBelow(e.X, GridPlane)) {
        e.GridPassed = false;
        if (random.Random(100) < TakeOutComingBack)
            e.X = TakenOutX;
    }
}

// The plain run of PlainRun.h in portable C++. The tube's limits are written
// in as constants rather than read from PlainRunLimits: read at run time, one
// of them would be loaded again from memory for every electron. Kept out of line
// and free of calls, so that the loop holds its values in the FPU's
// registers, where they keep all 64 bits as in memory, and the slow 80-bit
// loads and stores are left for the electrons' own values. The accelerating
// field's deltaV, the common one, comes by itself for the same reason.
[[gnu::noinline]] int32_t StepPlainRunPortable(TElectron* electrons, int32_t first, int32_t end, Extended deltaV,
                                               const Extended* regionDeltaV, Extended TimeStep, MarkMove* moves,
                                               PlainRunResult& result)
{
    int32_t i = first;
    int32_t n = 0;
    int32_t lastRegion = Gap;
    int32_t fieldRegion = Gap;
    Extended x0 = electrons[i].X;
    for (; i < end; ++i) {
        TElectron& e = electrons[i];
        const TElectron& next = electrons[i + 1];
        int32_t region = Accelerating;
        Extended vx;
        if (x0 < GapStart.below) {
            vx = deltaV + e.VX;
        } else {
            if (x0 >= RetardingStart.above)
                region = Retarding;
            else if (x0 >= GapStart.above && x0 < RetardingStart.below)
                region = Gap;
            else
                break;
            vx = regionDeltaV[region] + e.VX;
        }
        const Extended vy = e.VY;
        if (!(vx * vx + vy * vy <= ExcitationSpeedSquared.below))
            break;
        const Extended x = vx * TimeStep + x0;
        Extended y = e.Y;
        if (vy != 0)
            y = vy * TimeStep + y;
        const int32_t col = PixelColumn(x);
        const int32_t row = PixelRow(y);
        const bool moved = col != e.DrawnX || row != e.DrawnY;
        if (moved && e.Flash != 0)
            break;
        if (col < SafeLeftColumn || col > SafeRightColumn || row < SafeTopRow || row > SafeBottomRow)
            break;
        const Extended nextX = next.X;
        if (next.GridPassed ? !(nextX > GridPlane.above) : next.Flash <= 1 && !(nextX < GridPlane.below))
            break;
        e.VX = vx;
        e.X = x;
        if (vy != 0)
            e.Y = y;
        // Written whether or not the pixel changed, and counted only if it
        // did: no branch to mispredict on the one electron in ten that moves.
        moves[n] = {e.DrawnX, e.DrawnY, col, row};
        n += moved;
        e.DrawnX = col;
        e.DrawnY = row;
        lastRegion = region;
        if (region != Gap)
            fieldRegion = region;
        x0 = nextX;
    }
    result = {.moveCount = n, .lastRegion = lastRegion, .fieldRegion = fieldRegion};
    return i;
}

// The limits of the plain step, from the tube's constants; the fields and
// the time step are the frame's.
PlainRunLimits PlainLimits(const FrameFields& fields, Extended TimeStep)
{
    return {.deltaV = {fields.region[Accelerating].deltaV, fields.region[Gap].deltaV, fields.region[Retarding].deltaV},
            .timeStep = TimeStep,
            .gapBelow = GapStart.below,
            .gapAbove = GapStart.above,
            .retardingBelow = RetardingStart.below,
            .retardingAbove = RetardingStart.above,
            .excitationBelow = ExcitationSpeedSquared.below,
            .gridBelow = GridPlane.below,
            .gridAbove = GridPlane.above,
            .pixelsPerMetre = static_cast<double>(PixelsPerMetre),
            .columnOfCathode = ColumnOfCathode,
            .safeLeftColumn = SafeLeftColumn,
            .safeColumns = SafeRightColumn - SafeLeftColumn,
            .safeTopRow = SafeTopRow,
            .safeRows = SafeBottomRow - SafeTopRow};
}
static_assert(static_cast<double>(PixelsPerMetre) == PixelsPerMetre);

enum class PlainPath { None, Portable, Kernel };

int32_t StepPlainRun(PlainPath path, TElectron* electrons, int32_t first, int32_t end, const PlainRunLimits& limits,
                     MarkMove* moves, PlainRunResult& result)
{
    result = {.moveCount = 0, .lastRegion = Gap, .fieldRegion = Gap};
#if defined(KOLVANE_X87_KERNEL)
    if (path == PlainPath::Kernel)
        return kolvane_step_plain_run_x87(electrons, first, end, &limits, moves, &result);
#endif
    if (path == PlainPath::None)
        return first;
    return StepPlainRunPortable(electrons, first, end, limits.deltaV[Accelerating], limits.deltaV, limits.timeStep,
                                moves, result);
}

} // namespace

int32_t PixelColumn(Extended X)
{
    return RoundToInt(X * PixelsPerMetre) + ColumnOfCathode;
}

int32_t PixelRow(Extended Y)
{
    return RoundToInt(Y * PixelsPerMetre);
}

namespace {

int32_t StepFrameWith(PlainPath plainPath, ElectronTable& table, FrameWork& work, Departures& departures, Extended U,
                      Extended UR, Extended TimeStep, TubeMarks& marks, RandomSource& random)
{
    marks.SelectNotXor();
    int32_t iterations = 0;
    if (table.ElectronCount == 0)
        return iterations;

    // In the gap the force is zero whatever the field length, so the gap's
    // field can be worked out with either length.
    FrameFields fields;
    fields.region[Accelerating] = FieldOf(U, AcceleratingLength, TimeStep);
    fields.region[Gap] = FieldOf(0, AcceleratingLength, TimeStep);
    fields.region[Retarding] = FieldOf(-UR, RetardingLength, TimeStep);

    // The grid rule looks at the slot after the one just stepped, and the loop
    // ends once that slot is the last: with two or more electrons the last one
    // is tested but not stepped in this frame.
    Region last = Gap;
    double fieldLength = work.FieldLength;
    const PlainRunLimits limits = PlainLimits(fields, TimeStep);
    std::array<MarkMove, MaxElectrons> moves;
    int32_t i = 1;
    for (;;) {
        // Plain steps are never the last slot's, which is not stepped.
        PlainRunResult run;
        const int32_t plainEnd =
            StepPlainRun(plainPath, table.Electrons.data(), i, table.ElectronCount, limits, moves.data(), run);
        for (int32_t m = 0; m < run.moveCount; ++m) {
            marks.ToggleMark(moves[m].fromCol, moves[m].fromRow);
            marks.ToggleMark(moves[m].toCol, moves[m].toRow);
        }
        if (plainEnd > i) {
            iterations += plainEnd - i;
            last = static_cast<Region>(run.lastRegion);
            fieldLength = FieldLengthAfter(static_cast<Region>(run.fieldRegion), fieldLength);
            i = plainEnd;
            if (i >= table.ElectronCount)
                break;
        }
        ++iterations;
        last = StepElectron(table, i, fields, TimeStep, marks, departures);
        fieldLength = FieldLengthAfter(last, fieldLength);
        ++i;
        if (i <= table.ElectronCount)
            ApplyGridRule(table.Electrons[i], random);
        if (i >= table.ElectronCount)
            break;
    }

    work.Voltage = fields.region[last].voltage;
    work.FieldLength = fieldLength;
    work.Force = fields.region[last].force;
    work.Acceleration = fields.region[last].acceleration;
    return iterations;
}

} // namespace

int32_t StepFrame(ElectronTable& table, FrameWork& work, Departures& departures, Extended U, Extended UR,
                  Extended TimeStep, TubeMarks& marks, RandomSource& random)
{
    return StepFrameWith(HasPlainRunKernel ? PlainPath::Kernel : PlainPath::Portable, table, work, departures, U, UR,
                         TimeStep, marks, random);
}

int32_t StepFrameReference(ElectronTable& table, FrameWork& work, Departures& departures, Extended U, Extended UR,
                           Extended TimeStep, TubeMarks& marks, RandomSource& random)
{
    return StepFrameWith(PlainPath::None, table, work, departures, U, UR, TimeStep, marks, random);
}

int32_t StepFramePortable(ElectronTable& table, FrameWork& work, Departures& departures, Extended U, Extended UR,
                          Extended TimeStep, TubeMarks& marks, RandomSource& random)
{
    return StepFrameWith(PlainPath::Portable, table, work, departures, U, UR, TimeStep, marks, random);
}

} // namespace sim
