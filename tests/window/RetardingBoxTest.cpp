/*
 * Drives a RetardingBox by keys, wheel and accessibility interface, and compares what it draws
 * with the built-in pictures. The box holds its voltage as whole tenths from 0 to 30, and text,
 * spoken value and drawn tile are all checked against that one number. The decimal separator is
 * set separately and changes the text and the tile, not the number.
 */
#include "instruments/RetardingBox.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Sends the event straight to the widget and returns after it was handled, so the caller can read
// the new value at once. Qt counts the angle in eighths of a degree; 120 is one notch of a common
// wheel.
void Wheel(QWidget& widget, int angle)
{
    QWheelEvent event(QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(RetardingBox, KeysAndWheelStepByTenthsWithinItsRange)
{
    // Steps that would leave the range stop at its end: Page Up from 28 gives 30. Wheel angles are
    // summed until they make a notch: 60 + 30 + 30 = 120 moves 15 to 16, while 60 alone leaves 15.
    const struct {
        const char* name;
        int from;
        std::function<void(RetardingBox&)> act;
        int to;
    } rows[] = {
        {"Up", 15, [](RetardingBox& b) { QTest::keyClick(&b, Qt::Key_Up); }, 16},
        {"Right", 15, [](RetardingBox& b) { QTest::keyClick(&b, Qt::Key_Right); }, 16},
        {"Down", 15, [](RetardingBox& b) { QTest::keyClick(&b, Qt::Key_Down); }, 14},
        {"Left at 0", 0, [](RetardingBox& b) { QTest::keyClick(&b, Qt::Key_Left); }, 0},
        {"Up at 3.0 V", 30, [](RetardingBox& b) { QTest::keyClick(&b, Qt::Key_Up); }, 30},
        {"Page Up", 28, [](RetardingBox& b) { QTest::keyClick(&b, Qt::Key_PageUp); }, 30},
        {"Home", 15, [](RetardingBox& b) { QTest::keyClick(&b, Qt::Key_Home); }, 0},
        {"End", 15, [](RetardingBox& b) { QTest::keyClick(&b, Qt::Key_End); }, 30},
        {"one notch up", 15, [](RetardingBox& b) { Wheel(b, 120); }, 16},
        {"two notches down", 15, [](RetardingBox& b) { Wheel(b, -240); }, 13},
        {"half notches add up", 15, [](RetardingBox& b) { Wheel(b, 60), Wheel(b, 30), Wheel(b, 30); }, 16},
        {"a half notch alone does nothing", 15, [](RetardingBox& b) { Wheel(b, 60); }, 15},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // A new box for each row, so that no part of a notch is carried over from the row before.
        RetardingBox box;
        box.SetTenths(r.from);
        // Attached after SetTenths(), so that setting the start value is not counted.
        QSignalSpy changes(&box, &RetardingBox::TenthsChanged);
        r.act(box);
        EXPECT_EQ(box.Tenths(), r.to);
        // A jump over several tenths counts as one change: two notches down, 15 to 13, give one
        // signal.
        EXPECT_EQ(changes.size(), r.to == r.from ? 0 : 1) << "a change, and only a change, is announced";
    }
}

TEST(RetardingBox, LooksLikeThePicturesBoxAndReadsInVolts)
{
    RetardingBox box;
    box.setAccessibleName(QStringLiteral("Bremsspannung"));
    EXPECT_EQ(box.Tenths(), 15);
    const QImage apparatus = QImage(QStringLiteral(":/apparatus.bmp")).convertToFormat(QImage::Format_RGB32);
    const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, apparatus.copy(794, 378, 41, 25)) << "at 1.5 V the picture's own box";

    // Qt owns the interface, so it is not deleted here. The same one is asked again after each
    // change below and must report the box's present state.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(reader, nullptr);
    ASSERT_NE(reader->valueInterface(), nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), "Bremsspannung");
    // 1.5 V comes with both separators, since the same number must give two texts and two tiles.
    const struct {
        int tenths;
        const char* separator;
        const char* text;
    } rows[] = {{15, ",", "1,5 V"}, {0, ".", "0.0 V"}, {30, ",", "3,0 V"}, {7, ".", "0.7 V"}, {15, ".", "1.5 V"}};
    // One tile of 41 x 25 pixels per tenth, side by side. Tenths 7 with a point lies at x = 7 * 41
    // = 287, y = 25; tenths 30 with a comma at x = 1230, y = 0.
    const QImage tiles = QImage(QStringLiteral(":/retarding.bmp")).convertToFormat(QImage::Format_RGB32);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        box.SetTenths(r.tenths);
        box.SetDecimalSeparator(QString::fromLatin1(r.separator));
        EXPECT_EQ(box.Text(), r.text);
        EXPECT_EQ(reader->text(QAccessible::Value), r.text);
        // The number is in volts, whatever the separator: 7 tenths read as 0.7.
        EXPECT_DOUBLE_EQ(reader->valueInterface()->currentValue().toDouble(), r.tenths / 10.0);
        // Each value's own tile: the comma's row on top, the point's below.
        const QImage tile = tiles.copy(r.tenths * 41, *r.separator == '.' ? 25 : 0, 41, 25);
        EXPECT_TRUE(box.grab().toImage().convertToFormat(QImage::Format_RGB32) == tile) << "drawn with its own tile";
    }
    // Volts again, turned back into tenths: 2.5 becomes 25.
    reader->valueInterface()->setCurrentValue(2.5);
    EXPECT_EQ(box.Tenths(), 25) << "a screen reader may set it too";
}
