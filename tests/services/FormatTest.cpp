// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Number patterns, clock texts, fixed-length texts and the rounding conversions.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/services/Format.h"

using namespace vx;

namespace {

// One row of the pattern table. The value is a double, so 0.1f reaches FormatNumber widened to
// about 0.1000000015 and must still give 0.100.
struct PatternCase {
  double value;
  const char* pattern;
  const char* text;
};

// A 0 in the pattern is filled, a # is not: 7.5 gives 007.500 under 000.000. A pattern sets a
// least width and cuts no digits, so 1234567 stays whole under 000000. Positive halves go up here
// (2.5 gives 3), unlike CInt below, and -0.0004 loses its sign once it rounds to zero.
TEST(FormatNumber, Patterns) {
  const PatternCase cases[] = {
      {5, "##0", "5"},
      {0, "##0", "0"},
      {1234, "##0", "1234"},
      {12.5, "##0", "13"},
      {-3.2, "##0", "-3"},
      {0.4, "#0", "0"},
      {99.5, "#0", "100"},
      {64, "###0", "64"},
      {3.14159, "##0.000", "3.142"},
      {0.0005, "##0.000", "0.001"},
      {2.675, "##0.000", "2.675"},
      {59.9996, "##0.000", "60.000"},
      {7.5, "000.000", "007.500"},
      {-7.5, "000.000", "-007.500"},
      {1234.5678, "000.000", "1234.568"},
      {42, "000000", "000042"},
      {1234567, "000000", "1234567"},
      {-0.0004, "##0.000", "0.000"},
      {0.1f, "##0.000", "0.100"},
      {1.5, "###0", "2"},
      {2.5, "###0", "3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

// Hours run on past a day: 100000 is 27 × 3600 + 46 × 60 + 40, so 27:46:40.
TEST(FormatClock, HoursAreNotPadded) {
  const std::pair<int, const char*> cases[] = {{0, "0:00:00"},       {307, "0:05:07"},
                                               {3599, "0:59:59"},    {3600, "1:00:00"},
                                               {100000, "27:46:40"}, {360000, "100:00:00"}};
  for (auto [s, text] : cases) EXPECT_EQ(FormatClock(s), text) << s;
}

// The range applies to the rounded number: -32768.5 goes to the even -32768 and still fits.
TEST(Rounding, CIntAndCLngHalvesToEven) {
  const std::pair<double, int> cases[] = {{2.5, 2},  {3.5, 4},         {-2.5, -2},        {-3.5, -4},
                                          {0.5, 0},  {1.5, 2},         {2.4999, 2},       {2.5001, 3},
                                          {-0.4, 0}, {32767.4, 32767}, {-32768.5, -32768}};
  for (auto [v, n] : cases) {
    // Starts true, so a conversion that succeeds has to clear it.
    bool overflow = true;
    EXPECT_EQ(CInt(v, &overflow), n) << v;
    EXPECT_FALSE(overflow) << v;
    EXPECT_EQ(CLng(v, &overflow), n) << v;
    EXPECT_FALSE(overflow) << v;
  }
  EXPECT_EQ(CLng(2147483646.5), 2147483646);
  // Written as a subtraction because 2147483648 does not fit an int before the minus is applied.
  EXPECT_EQ(CLng(-2147483648.4), -2147483647 - 1);
}

// 32767.5 and 2147483647.5 lie within half a unit of the limit, but their even neighbour is one
// beyond it.
TEST(Rounding, OutOfRangeSetsOverflow) {
  for (double v : {32767.5, -32769.0, 1e10, double(NAN)}) {
    bool overflow = false;
    CInt(v, &overflow);
    EXPECT_TRUE(overflow) << v;
  }
  for (double v : {2147483647.5, -2147483649.0, double(INFINITY), double(NAN)}) {
    bool overflow = false;
    CLng(v, &overflow);
    EXPECT_TRUE(overflow) << v;
  }
  EXPECT_EQ(CInt(40000.0), 32767) << "clamped rather than wrapped";
  EXPECT_EQ(CInt(-40000.0), -32768);
}

// Down means towards minus infinity: -0.1 gives -1, where cutting off the fraction would give 0.
TEST(Rounding, IntRoundsDown) {
  const std::pair<double, double> cases[] = {{-2.5, -3}, {2.9, 2}, {-0.1, -1},
                                             {3, 3},     {-7, -7}, {0.999999, 0}};
  for (auto [v, n] : cases) EXPECT_EQ(Int(v), n) << v;
}

// Both padding and cutting go by character: the nine kept of "Muñoz Íñiguez" take twelve bytes in
// UTF-8.
TEST(FixedText, CountsCharactersNotBytes) {
  const std::tuple<const char*, int, const char*> cases[] = {
      {"Ana", 9, "Ana      "}, {"Bartolomeo", 9, "Bartolome"},    {"Muñoz Íñiguez", 9, "Muñoz Íñi"},
      {"", 3, "   "},          {"18/12/2024 ", 10, "18/12/2024"}, {"€€€€", 2, "€€"},
      {"abc", 0, ""},
  };
  for (auto [in, n, out] : cases) EXPECT_EQ(FixedText(in, n), out) << in;
}

TEST(FixedText, StrayBytesCountAsOneCharacterEach) {
  EXPECT_EQ(FixedText("a\xC3", 3), "a\xC3 ");        // a lead byte cut off at the end
  EXPECT_EQ(FixedText("\xE9\xE9z", 2), "\xE9\xE9");  // Windows-1252 bytes never seen as UTF-8
}

}  // namespace
