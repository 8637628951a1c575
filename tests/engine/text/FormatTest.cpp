#include "engine/text/Format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FormatTest, NumberFormatsOfTheTexts) {
  struct Case {
    const char* pattern;
    FormatArg value;
    const char* expected;
  };
  const Case cases[] = {
      {"{0}", 1500, "1500"},
      {"{0:n0}", 1234567, "1,234,567"},
      {"{0:N0}", -1234, "-1,234"},
      {"{0:N0}", 999.5, "1,000"},  // halves round away from zero
      {"{0:N2}", 1234.5, "1,234.50"},
      {"{0:N}", 0.125, "0.13"},
      {"{0:F2}", 3.14159f, "3.14"},
      {"{0:F1}", 2.25, "2.3"},
      {"{0:F0}", 2.5, "3"},
      {"{0:F2}", -0.001, "0.00"},  // no minus sign on a value shown as zero
      {"{0:D3}", 7, "007"},
      {"{0:00}", 5, "05"},
      {"{0:00}:{0:00}", 125, "125:125"},
      {"{0:0.0}", 1.25, "1.3"},
      {"{0:0.##}", 1.5, "1.5"},
      {"{0:#,##0}", 1234567, "1,234,567"},
      {"{0:#,0}", 12, "12"},
      {"{0:0%}", 0.256, "26%"},
      {"{0:P0}", 0.5, "50%"},
      {"{0:X}", 255, "FF"},
      {"{0}", 0.1f, "0.1"},
      {"{0}", "text", "text"},
      {"x{0:N0}", 30, "x30"},
      {"{0,5}|", 42, "   42|"},
      {"{0,-5}|", 42, "42   |"},
      {"{{0}}", 1, "{0}"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatArgs(c.pattern, {c.value}), c.expected) << c.pattern;
}

TEST(FormatTest, SeveralArgumentsAndMissingOnes) {
  EXPECT_EQ(Format("{0:00}:{1:00}", 3, 7), "03:07");
  EXPECT_EQ(Format("{1} of {0}", 5, 2), "2 of 5");
  // A placeholder without a value, or a broken one, shows as written.
  EXPECT_EQ(Format("{0} and {1}", 5), "5 and {1}");
  EXPECT_EQ(Format("{x} {0", 5), "{x} {0");
  EXPECT_EQ(Format("{0:N0}", int64_t(9007199254740993)), "9,007,199,254,740,993");
}

TEST(FormatTest, WidthsAndPrecisionsOutOfRange) {
  // A width too great to pad is shown as written, the most negative one too.
  EXPECT_TRUE(Format("{0,1000000}|", 5) == "{0,1000000}|");  // no million spaces in the log
  EXPECT_EQ(Format("{0,-2147483648}|", 5), "{0,-2147483648}|");
  EXPECT_EQ(Format("{0,999}", 5).size(), 999u);
  // A negative precision makes no standard format: the text is a custom picture.
  EXPECT_EQ(Format("{0:F-1}", 2.5), "F-13");
  EXPECT_EQ(Format("{0:P-10}", 0.125), "P-10");
}

}  // namespace
}  // namespace engine
