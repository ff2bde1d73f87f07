#pragma once

#include <Qt>

#include <cstdint>
#include <string>
#include <vector>

class TForm1;

// A small generator of our own, so that a seed gives the same storm with any
// standard library.
class StormRandom {
public:
    explicit StormRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // A whole number in 0 .. n - 1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

private:
    uint64_t state_;
};

// One thing done to the window, and how many frames of a run go by before it
// is done.
struct StormInput {
    enum class Kind {
        Click,       // a mouse click at the centre of Button<control>
        Key,         // a key pressed and released in the window, reaching the focus widget
        Drag,        // the thumb of ScrollBar<control> dragged through `path`
        SliderClick, // a click on ScrollBar<control> at `path[0]`: trough, arrow or thumb
        Close,       // the window's close request
        Repaint,     // the tube area painted at once
        Update,      // a repaint of the tube area requested, done by a later pump
        Check,       // not an input: the invariants are checked here
        Stopp,       // "Stopp" clicked for sure, even under the information panel
    };
    Kind kind = Kind::Check;
    int control = 0;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Points along the slider in thousandths of its width; below 0 and above
    // 1000 lie beyond its ends.
    std::vector<int> path = {};
    int64_t waitFrames = 0;
};

std::string Describe(const StormInput& input);

// `inputs` random inputs (a burst of Start counts each click) with checks
// between some of them, ending with a sure "Stopp" so that no run outlives
// the batch.
std::vector<StormInput> MakeBatch(StormRandom& random, int inputs);

// Does `input` to the window as a user would: a click lands on whatever
// lies on top at that point, so buttons that are hidden or covered by the
// information panel do nothing. Check does nothing here.
void Deliver(TForm1& form, const StormInput& input);
