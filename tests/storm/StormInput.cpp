#include "StormInput.h"

#include "FormControls.h"
#include "Unit1.h"

#include <QKeySequence>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

using Kind = StormInput::Kind;

uint64_t StormRandom::Next()
{
    // SplitMix64.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

namespace {

// How often each input comes, in parts of the sum of the weights.
struct Pick {
    int weight;
    Kind kind;
    int control = 0;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool burst = false; // Start clicked 2 .. 50 times in a row
};

const Pick picks[] = {
    {.weight = 10, .kind = Kind::Click, .control = 1},
    {.weight = 1, .kind = Kind::Click, .control = 1, .burst = true},
    {.weight = 6, .kind = Kind::Click, .control = 4},
    {.weight = 3, .kind = Kind::Click, .control = 3},
    {.weight = 1, .kind = Kind::Click, .control = 2},
    {.weight = 4, .kind = Kind::Click, .control = 5},
    {.weight = 6, .kind = Kind::Key, .key = Qt::Key_Tab},
    {.weight = 3, .kind = Kind::Key, .key = Qt::Key_Backtab, .modifiers = Qt::ShiftModifier},
    {.weight = 3, .kind = Kind::Key, .key = Qt::Key_Return},
    {.weight = 1, .kind = Kind::Key, .key = Qt::Key_Enter},
    {.weight = 4, .kind = Kind::Key, .key = Qt::Key_Space},
    {.weight = 2, .kind = Kind::Key, .key = Qt::Key_Left},
    {.weight = 2, .kind = Kind::Key, .key = Qt::Key_Right},
    {.weight = 2, .kind = Kind::Key, .key = Qt::Key_PageUp},
    {.weight = 2, .kind = Kind::Key, .key = Qt::Key_PageDown},
    {.weight = 1, .kind = Kind::Key, .key = Qt::Key_Home},
    {.weight = 1, .kind = Kind::Key, .key = Qt::Key_End},
    {.weight = 3, .kind = Kind::Drag, .control = 1},
    {.weight = 3, .kind = Kind::Drag, .control = 2},
    {.weight = 3, .kind = Kind::SliderClick, .control = 1},
    {.weight = 3, .kind = Kind::SliderClick, .control = 2},
    {.weight = 1, .kind = Kind::Close},
    {.weight = 1, .kind = Kind::Repaint},
    {.weight = 1, .kind = Kind::Update},
};

const Pick& PickOne(StormRandom& random)
{
    int total = 0;
    for (const Pick& p : picks)
        total += p.weight;
    int roll = random.Below(total);
    for (const Pick& p : picks) {
        if (roll < p.weight)
            return p;
        roll -= p.weight;
    }
    return picks[0];
}

// Mostly at once or within a few frames, now and then a few hundred.
int64_t WaitFrames(StormRandom& random)
{
    const int roll = random.Below(1000);
    if (roll < 550)
        return 0;
    if (roll < 900)
        return 1 + random.Below(3);
    if (roll < 998)
        return 4 + random.Below(27);
    return 300 + random.Below(1200);
}

// Now and then the run that a click on Start began is left alone long enough
// for electrons to get as far as the grid and the removal bounds.
int64_t LongStretch(StormRandom& random)
{
    return 3000 + random.Below(22000);
}

QPushButton* Button(FormControls& ui, int n)
{
    const std::array buttons{ui.Button1, ui.Button2, ui.Button3, ui.Button4, ui.Button5};
    return buttons.at(size_t(n - 1));
}

QScrollBar* Slider(FormControls& ui, int n)
{
    return n == 1 ? ui.ScrollBar1 : ui.ScrollBar2;
}

// A click at `pos` of `w` reaches `w` only where it is shown and nothing lies
// on top of it.
bool Reachable(QWidget* w, QPoint pos)
{
    if (!w->isVisible())
        return false;
    QWidget* window = w->window();
    return window->childAt(w->mapTo(window, pos)) == w;
}

QPoint AlongSlider(const QScrollBar* bar, int thousandths)
{
    return {bar->width() * thousandths / 1000, bar->height() / 2};
}

// Where the style draws the thumb now.
QRect Thumb(QScrollBar* bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

void ClickButton(QPushButton* button)
{
    const QPoint centre = button->rect().center();
    if (Reachable(button, centre))
        QTest::mouseClick(button, Qt::LeftButton, {}, centre);
}

void DragThumb(QScrollBar* bar, const std::vector<int>& path)
{
    const QPoint grip = Thumb(bar).center();
    if (!Reachable(bar, grip))
        return;
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QPoint at = grip;
    for (const int thousandths : path) {
        at = AlongSlider(bar, thousandths);
        QTest::mouseMove(bar, at);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
}

void ClickSlider(QScrollBar* bar, int thousandths)
{
    const QPoint at = AlongSlider(bar, thousandths);
    if (Reachable(bar, at))
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
}

} // namespace

std::vector<StormInput> MakeBatch(StormRandom& random, int inputs)
{
    std::vector<StormInput> batch;
    // What a long wait let the run do is checked before anything else happens.
    const auto add = [&batch](StormInput input) {
        if (input.waitFrames >= 300) {
            batch.push_back({.kind = Kind::Check, .waitFrames = input.waitFrames});
            input.waitFrames = 0;
        }
        batch.push_back(std::move(input));
    };
    bool stretchNext = false;
    const auto nextWait = [&] { return std::exchange(stretchNext, false) ? LongStretch(random) : WaitFrames(random); };

    while (inputs > 0) {
        const Pick& pick = PickOne(random);
        StormInput input{.kind = pick.kind,
                         .control = pick.control,
                         .key = pick.key,
                         .modifiers = pick.modifiers,
                         .path = {},
                         .waitFrames = nextWait()};
        if (pick.kind == Kind::Drag) {
            for (int n = 1 + random.Below(5); n > 0; --n)
                input.path.push_back(random.Below(1200) - 100);
        } else if (pick.kind == Kind::SliderClick) {
            input.path.push_back(random.Below(1000));
        }
        // The clicks of a burst follow each other without a frame between
        // them when the pump has room for them.
        const int clicks = pick.burst ? std::min(inputs, 2 + random.Below(49)) : 1;
        for (int n = 0; n < clicks; ++n) {
            add(input);
            input.waitFrames = 0;
        }
        inputs -= clicks;
        if (random.Below(8) == 0)
            add({.kind = Kind::Check});
        stretchNext = pick.kind == Kind::Click && pick.control == 1 && !pick.burst && random.Below(1000) == 0;
    }
    add({.kind = Kind::Stopp, .waitFrames = nextWait()});
    return batch;
}

std::string Describe(const StormInput& input)
{
    std::ostringstream text;
    switch (input.kind) {
    case Kind::Click: text << "click Button" << input.control; break;
    case Kind::Key: text << "key " << QKeySequence(input.key | input.modifiers).toString().toStdString(); break;
    case Kind::Drag:
    case Kind::SliderClick:
        text << (input.kind == Kind::Drag ? "drag" : "click") << " ScrollBar" << input.control << " at";
        for (const int thousandths : input.path)
            text << ' ' << thousandths << "/1000";
        break;
    case Kind::Close: text << "close"; break;
    case Kind::Repaint: text << "repaint of the tube area"; break;
    case Kind::Update: text << "repaint of the tube area requested"; break;
    case Kind::Check: text << "check"; break;
    case Kind::Stopp: text << "Stopp"; break;
    }
    if (input.waitFrames > 0)
        text << " after " << input.waitFrames << " frames";
    return text.str();
}

void Deliver(TForm1& form, const StormInput& input)
{
    FormControls ui{form};
    switch (input.kind) {
    case Kind::Click: ClickButton(Button(ui, input.control)); break;
    case Kind::Key:
        // To the control with the keyboard focus, or to the window itself
        // when none has it. (Keys sent through the window handle events of
        // their own, which would deliver later inputs out of turn.)
        QTest::keyClick(form.focusWidget() ? form.focusWidget() : &form, input.key, input.modifiers);
        break;
    case Kind::Drag: DragThumb(Slider(ui, input.control), input.path); break;
    case Kind::SliderClick: ClickSlider(Slider(ui, input.control), input.path.front()); break;
    case Kind::Close: form.close(); break;
    case Kind::Repaint: ui.PaintBox1->repaint(); break;
    case Kind::Update: ui.PaintBox1->update(); break;
    case Kind::Stopp: ui.Button4->click(); break;
    case Kind::Check: break;
    }
}
