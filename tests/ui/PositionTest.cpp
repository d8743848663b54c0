/*
 * Checks how a Position is read from nothing, a number or a text, and what it then answers. The
 * first table covers form, offset and description, the middle test the axes, and the last table
 * the place on a screen. A form that places something therefore needs a row in both tables.
 */
#include "ui/Position.h"

#include <gtest/gtest.h>

using game::Position;
using Form = Position::Form;

TEST(PositionTest, ReadsEveryWrittenForm) {
    struct Case {
        Position position;
        Form form;
        double offset;
        std::string described;
    };
    // The sign after a word is optional: "center120" has offset 120 and is described as
    // "center+120", so describe() normalizes rather than echoes. Text that is not understood keeps
    // offset 0 and comes back in quotes, even "40", since only a real number gives Form::Number.
    const Case cases[] = {
        {Position(), Form::NotGiven, 0, "(not given)"},
        {Position(42), Form::Number, 42, "42"},
        {Position(-2.5), Form::Number, -2.5, "-2.5"},
        {Position("center"), Form::Center, 0, "center"},
        {Position("center-40"), Form::Center, -40, "center-40"},
        {Position("center120"), Form::Center, 120, "center+120"},
        {Position("center+5"), Form::Center, 5, "center+5"},
        {Position("right70"), Form::Right, 70, "right+70"},
        {Position("right"), Form::Right, 0, "right"},
        {Position("bottom58"), Form::Bottom, 58, "bottom+58"},
        {Position("top"), Form::Top, 0, "top"},
        {Position("centre"), Form::Unknown, 0, "'centre'"},
        {Position("center-"), Form::Unknown, 0, "'center-'"},
        {Position("right7x"), Form::Unknown, 0, "'right7x'"},
        {Position("40"), Form::Unknown, 0, "'40'"},
        {Position(""), Form::Unknown, 0, "''"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.position.form(), c.form) << c.described;
        EXPECT_EQ(c.position.offset(), c.offset) << c.described;
        EXPECT_EQ(c.position.describe(), c.described);
    }
}

TEST(PositionTest, TellsWhichAxisAFormBelongsTo) {
    EXPECT_TRUE(Position("right70").fitsX());
    EXPECT_FALSE(Position("right70").fitsY());
    EXPECT_TRUE(Position("bottom58").fitsY());
    EXPECT_FALSE(Position("bottom58").fitsX());
    EXPECT_FALSE(Position("top").fitsX());
    for (const Position& both : {Position(3), Position("center-40")}) {
        EXPECT_TRUE(both.fitsX());
        EXPECT_TRUE(both.fitsY());
    }
    EXPECT_FALSE(Position("middle").fitsX());
    EXPECT_FALSE(Position("middle").fitsY());
    EXPECT_FALSE(Position().isGiven());
}

// A 100-pixel-long element on a 360-pixel design screen, at scales 1 and 1.5.
TEST(PositionTest, MeasuresAgainstTheScreenInDesignPixels) {
    struct Case {
        Position position;
        double design;  // the near edge in design pixels
    };
    // With 260 pixels free, "center-40" gives 260 / 2 - 40 = 90 and "right70" gives 260 - 70 =
    // 190. Unknown and absent positions fall back to 0.
    const Case cases[] = {
        {Position(20), 20},          {Position("center"), 130},   {Position("center-40"), 90},
        {Position("center120"), 250}, {Position("right70"), 190}, {Position("bottom58"), 202},
        {Position("top"), 0},        {Position("middle"), 0},     {Position(), 0},
    };
    for (double scale : {1.0, 1.5}) {
        for (const Case& c : cases) {
            // Offsets scale too: at 1.5, "right70" gives 540 - 150 - 105 = 285, which is 190 *
            // 1.5.
            EXPECT_DOUBLE_EQ(c.position.toScreen(360 * scale, 100 * scale, scale), c.design * scale)
                << c.position.describe() << " at scale " << scale;
        }
    }
}
