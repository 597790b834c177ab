// The progress bar's state and message interface: what each operation stores and answers.
#include "CLabelProgressCtrl.h"

#include "WidgetTestSupport.h"

#include <QAccessible>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// A bar that has a window (it has been shown), as in the running program.
class ShownBar : public ::testing::Test {
protected:
    void SetUp() override {
        // The size comes before the first show, and a failed ASSERT here keeps the test body from
        // running on a bar without a window.
        m_bar.resize(200, 20);
        ASSERT_TRUE(ShowAndWait(m_bar));
    }
    CLabelProgressCtrl m_bar;
};

TEST(CLabelProgressCtrlState, StartsAsConstructed) {
    CLabelProgressCtrl bar;
    EXPECT_EQ(bar.GetPos(), 0);
    // Both bounds start at a value the bar would not report, so the checks below prove that
    // GetRange wrote each of them.
    PBRANGE range{-7, -7};
    EXPECT_EQ(bar.GetRange(true, &range), 0);
    EXPECT_EQ(range.iLow, 0);
    EXPECT_EQ(range.iHigh, 100);
    EXPECT_EQ(bar.GetWindowText(), "");
    // The setters return the value they replace, so one call each reveals the initial step and
    // colours.
    EXPECT_EQ(bar.SetStep(5), 1);
    EXPECT_EQ(bar.SetBarColor(RGB(1, 2, 3)), CLR_DEFAULT);
    EXPECT_EQ(bar.SetBkColor(RGB(1, 2, 3)), CLR_DEFAULT);
    EXPECT_EQ(bar.SetLabelColor(RGB(1, 2, 3)), CLR_DEFAULT);
}

TEST(CLabelProgressCtrlState, BeforeTheWindowExistsColoursAndFlagsOnlyStore) {
    CLabelProgressCtrl bar;
    PaintCounter paints(&bar);
    EXPECT_EQ(bar.SetBarColor(RGB(10, 0, 0)), CLR_DEFAULT);
    EXPECT_EQ(bar.SetBarColor(RGB(20, 0, 0)), RGB(10, 0, 0));
    EXPECT_EQ(bar.SetBkColor(RGB(0, 10, 0)), CLR_DEFAULT);
    EXPECT_EQ(bar.SetLabelColor(0x00FFFFFF), CLR_DEFAULT);
    // White and the default colour are distinct values: setting the default hands back the white
    // stored just before.
    EXPECT_EQ(bar.SetLabelColor(CLR_DEFAULT), 0x00FFFFFFu);
    EXPECT_EQ(bar.ShowLabel(false), 0);
    Settle();
    EXPECT_EQ(paints.m_count, 0);
    // Storing a colour or flag must not create the native window as a side effect; Qt sets this
    // attribute once it exists.
    EXPECT_FALSE(bar.testAttribute(Qt::WA_WState_Created));
}

TEST(CLabelProgressCtrlState, PositionChangesWithoutAWindowAreRefused) {
    CLabelProgressCtrl bar;
    // The answer -1 means refused, and GetPos at the end shows that none of the three calls stored
    // anything.
    EXPECT_EQ(bar.SetPos(40), -1);
    EXPECT_EQ(bar.DeltaPos(5), -1);
    EXPECT_EQ(bar.StepIt(), -1);
    EXPECT_EQ(bar.GetPos(), 0);
}

TEST_F(ShownBar, PositionOperationsReturnThePreviousPosition) {
    // The position goes 0, 30, 25, 35, and each call answers with the one before its own change.
    EXPECT_EQ(m_bar.SetPos(30), 0);
    EXPECT_EQ(m_bar.DeltaPos(-5), 30);
    EXPECT_EQ(m_bar.GetPos(), 25);
    EXPECT_EQ(m_bar.SetStep(10), 1);
    EXPECT_EQ(m_bar.StepIt(), 25);
    EXPECT_EQ(m_bar.GetPos(), 35);
}

TEST_F(ShownBar, StepItKeepsCountingPastTheUpperBound) {
    // From 8, two steps of 4 give 16 in a range that ends at 10: the position neither wraps nor
    // stops at the bound, and the text follows it to 160%.
    m_bar.SetRange32(0, 10);
    m_bar.SetStep(4);
    m_bar.SetPos(8);
    m_bar.StepIt();
    m_bar.StepIt();
    EXPECT_EQ(m_bar.GetPos(), 16);
    EXPECT_EQ(m_bar.text(), "160%");
}

TEST_F(ShownBar, SteppingPastTheIntLimitStopsThere) {
    // INT_MAX - 1 plus 5 does not fit an int, so the sum has to be limited rather than computed in
    // int, where it would overflow. The second half does the same at the lower end.
    m_bar.SetPos(INT_MAX - 1);
    m_bar.SetStep(5);
    m_bar.StepIt();
    EXPECT_EQ(m_bar.GetPos(), INT_MAX);
    m_bar.SetPos(INT_MIN + 1);
    m_bar.DeltaPos(-5);
    EXPECT_EQ(m_bar.GetPos(), INT_MIN);
}

TEST(CLabelProgressCtrlState, RangesAreStoredAsGiven) {
    CLabelProgressCtrl bar;
    // The 16-bit bounds are unsigned: 65535 is not -1.
    EXPECT_EQ(bar.SetRange(10, 65535), 0);
    EXPECT_EQ(bar.GetRange(true), 10);
    EXPECT_EQ(bar.GetRange(false), 65535);
    // Bounds may both be negative. GetRange(true) answers the lower one and GetRange(false) the
    // upper one.
    EXPECT_EQ(bar.SetRange32(-500, -100), 0);
    EXPECT_EQ(bar.GetRange(true), -500);
    EXPECT_EQ(bar.GetRange(false), -100);
    // Inverted and empty ranges are no error.
    bar.SetRange32(7, 3);
    EXPECT_EQ(bar.GetRange(false), 3);
}

TEST(CLabelProgressCtrlState, GetRangeWithoutARangeStructOnlyAnswers) {
    CLabelProgressCtrl bar;
    bar.SetRange32(-3, 9);
    EXPECT_EQ(bar.GetRange(true, nullptr), -3);
    EXPECT_EQ(bar.GetRange(false, nullptr), 9);
    // The message's first argument picks the bound, 1 for the lower and 0 for the upper, and a
    // zero second argument stands for no struct.
    EXPECT_EQ(bar.SendMessage(PBM_GETRANGE, 1, 0), -3);
    EXPECT_EQ(bar.SendMessage(PBM_GETRANGE, 0, 0), 9);
}

// SetRange64 / SetPos64: a total beyond 32 bits is shown in thousandths of a percent.
struct Range64Case {
    const char* name;
    std::int64_t total;
    std::int64_t count;
    // Upper bound the bar should hold after SetRange64: the total itself, or 100000 when the total
    // is scaled.
    int upper;
    int position;
};

// Builds on ShownBar because a bar without a window refuses positions. WithParamInterface adds
// only the parameter; TestWithParam would bring in a second ::testing::Test base.
class Range64Test : public ShownBar, public ::testing::WithParamInterface<Range64Case> {};

TEST_P(Range64Test, MapsTotalAndCountOntoTheRange) {
    const Range64Case& c = GetParam();
    EXPECT_EQ(m_bar.SetRange64(c.total), 0);
    EXPECT_EQ(m_bar.GetRange(true), 0);
    EXPECT_EQ(m_bar.GetRange(false), c.upper);
    m_bar.SetPos64(c.count);
    EXPECT_EQ(m_bar.GetPos(), c.position);
}

// A total up to 2147483647, the largest int, is used as it is; one more and the range becomes 0 to
// 100000. Halfway through three billion is then 1500000000 * 100000 / 3000000000 = 50000. A count
// past the total is kept, 15 of 10, and a total of zero gives an empty range at position 0.
INSTANTIATE_TEST_SUITE_P(
    Totals, Range64Test,
    ::testing::Values(Range64Case{"small", 250, 17, 250, 17},
                      Range64Case{"threeBillionHalfway", 3000000000, 1500000000, 100000, 50000},
                      Range64Case{"largestDirect", 2147483647, 2147483647, 2147483647, INT_MAX},
                      Range64Case{"firstScaled", 2147483648, 2147483648, 100000, 100000},
                      Range64Case{"hugeQuarter", 4000000000000, 1000000000000, 100000, 25000},
                      Range64Case{"countPastTotal", 10, 15, 10, 15},
                      Range64Case{"zeroTotal", 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShownBar, SetPos64ReturnsThePreviousPosition) {
    m_bar.SetRange64(100);
    EXPECT_EQ(m_bar.SetPos64(40), 0);
    EXPECT_EQ(m_bar.SetPos64(41), 40);
}

// The message table: each message reaches its operation with the message's arguments.
TEST_F(ShownBar, MessagesReachTheirOperations) {
    // An upper bound of 60000 does not fit a signed 16-bit number, so this also checks that the
    // message's bounds are read as unsigned.
    EXPECT_EQ(m_bar.SendMessage(PBM_SETRANGE, 0, MakeRangeParam(5, 60000)), 0);
    EXPECT_EQ(m_bar.GetRange(true), 5);
    EXPECT_EQ(m_bar.GetRange(false), 60000);
    // The first message argument is unsigned, so -20 travels as a huge number and must come back
    // as a signed bound; PBM_DELTAPOS below relies on the same for -3.
    EXPECT_EQ(m_bar.SendMessage(PBM_SETRANGE32, std::uintptr_t(-20), 20), 0);
    PBRANGE range{};
    // The answer is the upper bound, as the first argument is 0, yet the struct receives both.
    EXPECT_EQ(m_bar.SendMessage(PBM_GETRANGE, 0, reinterpret_cast<std::intptr_t>(&range)), 20);
    EXPECT_EQ(range.iLow, -20);
    EXPECT_EQ(range.iHigh, 20);
    EXPECT_EQ(m_bar.SendMessage(PBM_SETPOS, 7, 0), 0);
    EXPECT_EQ(m_bar.SendMessage(PBM_GETPOS, 0, 0), 7);
    EXPECT_EQ(m_bar.SendMessage(PBM_DELTAPOS, std::uintptr_t(-3), 0), 7);
    EXPECT_EQ(m_bar.GetPos(), 4);
    EXPECT_EQ(m_bar.SendMessage(PBM_SETSTEP, 6, 0), 1);
    // Answers the old position 4 and moves by the step of 6 just set, which gives the 10 that the
    // last check expects to find unchanged.
    EXPECT_EQ(m_bar.SendMessage(PBM_STEPIT, 0, 0), 4);
    EXPECT_EQ(m_bar.GetPos(), 10);
    EXPECT_EQ(m_bar.SendMessage(PBM_SETBARCOLOR, 0, RGB(1, 2, 3)), std::intptr_t(CLR_DEFAULT));
    EXPECT_EQ(m_bar.SendMessage(PBM_SETBARCOLOR, 0, 0), std::intptr_t(RGB(1, 2, 3)));
    EXPECT_EQ(m_bar.SendMessage(PBM_SETBKCOLOR, 0, RGB(4, 5, 6)), std::intptr_t(CLR_DEFAULT));
    // Set by message and read back through the method, which shows that both work on the same
    // stored colour.
    EXPECT_EQ(m_bar.SetBkColor(0), RGB(4, 5, 6));
    EXPECT_EQ(m_bar.SendMessage(PBM_SETLABELCOLOR, 0, RGB(7, 8, 9)), std::intptr_t(CLR_DEFAULT));
    EXPECT_EQ(m_bar.SetLabelColor(0), RGB(7, 8, 9));
    EXPECT_EQ(m_bar.SendMessage(PBM_SHOWLABEL, 0, 0), 0);
    EXPECT_EQ(m_bar.SendMessage(WM_USER + 55, 1, 1), 0) << "other messages change nothing";
    EXPECT_EQ(m_bar.GetPos(), 10);
}

// The values are spelled out because tests that use the names would still pass if a constant were
// renumbered, while a sender using the plain numbers would no longer be understood.
TEST(CLabelProgressCtrlMessages, NumbersAreTheMessageInterface) {
    EXPECT_EQ(PBM_SETRANGE, 0x401u);
    EXPECT_EQ(PBM_GETPOS, 0x408u);
    EXPECT_EQ(PBM_SETBKCOLOR, 0x2001u);
    EXPECT_EQ(PBM_SETLABELCOLOR, 1124u);
    EXPECT_EQ(PBM_SHOWLABEL, 1125u);
}

// The window text and its buffer rules.
struct BufferCase {
    const char* name;
    int bufferSize;
    // Characters copied, without the terminating zero.
    int result;
    std::string expected; // the first bufferSize bytes of the buffer afterwards
};

class WindowTextBufferTest : public ::testing::TestWithParam<BufferCase> {};

TEST_P(WindowTextBufferTest, CopiesWithinTheBuffer) {
    const BufferCase& c = GetParam();
    CLabelProgressCtrl bar;
    bar.SetWindowText("Ready");
    // The buffer is larger than any size in the table, so a write past the stated size lands on a
    // '#' and is noticed without leaving the vector.
    std::vector<char> buffer(16, '#');
    EXPECT_EQ(bar.GetWindowText(buffer.data(), c.bufferSize), c.result);
    // A negative size counts as 0 here; cast directly to size_t it would become a huge length.
    EXPECT_EQ(std::string(buffer.data(), std::size_t(std::max(c.bufferSize, 0))), c.expected);
    for (std::size_t i = std::size_t(std::max(c.bufferSize, 0)); i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], '#') << "byte " << i << " lies outside the buffer";
}

// With 10 bytes the five left after "Ready" are all zero, not just the first. With 5 bytes the
// text is cut to "Read" so that the terminating zero still fits. The expected strings carry an
// explicit length because a plain literal would end at its first zero. Sizes of 0 and below write
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Sizes, WindowTextBufferTest,
    ::testing::Values(BufferCase{"roomy", 10, 5, std::string("Ready\0\0\0\0\0", 10)},
                      BufferCase{"exactFit", 6, 5, std::string("Ready\0", 6)},
                      BufferCase{"oneShort", 5, 4, std::string("Read\0", 5)},
                      BufferCase{"onlyTheZero", 1, 0, std::string("\0", 1)},
                      BufferCase{"noRoom", 0, 0, ""}, BufferCase{"negative", -4, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CLabelProgressCtrlText, NoBufferGivesZero) {
    CLabelProgressCtrl bar;
    bar.SetWindowText("Ready");
    EXPECT_EQ(bar.GetWindowText(nullptr, 100), 0);
}

TEST(CLabelProgressCtrlText, KeepsTheBytesItWasGiven) {
    CLabelProgressCtrl bar;
    // The bytes ff fe are not valid UTF-8 and would be replaced on a trip through QString, so the
    // label has to be kept as bytes.
    const std::string notUtf8 = " Deleting /tmp/\xff\xfe.bin";
    bar.SetWindowText(notUtf8);
    EXPECT_EQ(bar.GetWindowText(), notUtf8);
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows, and e is one.
    bar.SetWindowText(QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                        "e"));
    EXPECT_EQ(bar.GetWindowText(), "Gr\xc3\xbc\xc3\x9f"
                                   "e");
    // A null pointer clears the label. The cast gives the argument a type, so that the const char*
    // overload is chosen.
    bar.SetWindowText(static_cast<const char*>(nullptr));
    EXPECT_EQ(bar.GetWindowText(), "");
}

TEST(CLabelProgressCtrlText, EmptyLabelShowsThePercentage) {
    CLabelProgressCtrl bar;
    bar.resize(100, 10);
    // Without a window SetPos would refuse each position in the table.
    ASSERT_TRUE(ShowAndWait(bar));
    // Fractions are cut off, not rounded: 429 of 1000 is 42.9 and shows 42%. Positions outside the
    // range show as they are, below 0% or above 100%.
    struct {
        int upper;
        int position;
        const char* text;
    } const cases[] = {{100, 0, "0%"},     {100, 42, "42%"}, {1000, 429, "42%"},
                       {100, 150, "150%"}, {100, -5, "-5%"}, {3, 1, "33%"}};
    for (const auto& c : cases) {
        bar.SetRange32(0, c.upper);
        bar.SetPos(c.position);
        EXPECT_EQ(bar.text(), c.text) << c.position << " of " << c.upper;
    }
    bar.SetWindowText("Ready");
    EXPECT_EQ(bar.text(), "Ready") << "a label replaces the percentage entirely";
}

// Accessibility: the painted text is the bar's name and value. (The change announcement goes
// through QAccessible::updateAccessibility, which the headless platform does not deliver.)
TEST(CLabelProgressCtrlAccessibility, PaintedTextIsNameAndValue) {
    CLabelProgressCtrl bar;
    bar.SetWindowText("Ready");
    // The same interface object is asked again after each change of the label, so its answers must
    // come from the bar's current text.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&bar);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Ready");
    EXPECT_EQ(accessible->text(QAccessible::Value), "Ready");
    bar.SetWindowText(" Scanning: /home");
    EXPECT_EQ(accessible->text(QAccessible::Name), " Scanning: /home");
    bar.SetWindowText("");
    EXPECT_EQ(accessible->text(QAccessible::Value), "0%");
}

// How far the bar has got, for readers that ask for a value (AT-SPI's Value interface): the
// range's bounds and the position as the bar holds them, a scaled total included.
TEST_F(ShownBar, ValueIsThePositionOverTheRange) {
    struct Case {
        const char* name;
        std::function<void(CLabelProgressCtrl&)> set;
        int minimum, maximum, current;
    };
    // The cases run in order on one bar. AsConstructed has to stay first, since it sets nothing,
    // and ScaledTotal last, since the check after the loop expects its position. Where the
    // position lies past the range, as 150 of 100 does, the current value exceeds the maximum.
    const Case cases[] = {
        {"AsConstructed", [](CLabelProgressCtrl&) {}, 0, 100, 0},
        {"Range32", [](CLabelProgressCtrl& b) { b.SetRange32(-5, 20), b.SetPos(15); }, -5, 20, 15},
        {"PastTheUpperBound", [](CLabelProgressCtrl& b) { b.SetRange32(0, 100), b.SetPos(150); }, 0,
         100, 150},
        {"DirectTotal", [](CLabelProgressCtrl& b) { b.SetRange64(7), b.SetPos64(7); }, 0, 7, 7},
        {"ScaledTotal",
         [](CLabelProgressCtrl& b) { b.SetRange64(3000000000), b.SetPos64(1500000000); }, 0, 100000,
         50000},
    };
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&m_bar);
    ASSERT_NE(accessible, nullptr);
    QAccessibleValueInterface* value = accessible->valueInterface();
    // A null pointer would mean that the bar offers no value to assistive programs, and the loop
    // would dereference it.
    ASSERT_NE(value, nullptr);
    for (const Case& c : cases) {
        c.set(m_bar);
        EXPECT_EQ(value->minimumValue().toInt(), c.minimum) << c.name;
        EXPECT_EQ(value->maximumValue().toInt(), c.maximum) << c.name;
        EXPECT_EQ(value->currentValue().toInt(), c.current) << c.name;
    }
    // Only the program moves the bar.
    value->setCurrentValue(3);
    // Still the 50000 left by the last case, so the 3 written through the accessibility interface
    // was ignored.
    EXPECT_EQ(m_bar.GetPos(), 50000);
}

} // namespace
