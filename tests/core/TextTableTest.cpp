/*
 * Checks how text becomes rows keyed by the header's cells, and how CellInt, CellFloat and
 * CellText read them back.
 */
#include <gtest/gtest.h>

#include "core/TextTable.h"

namespace core {
namespace {

TEST(TextTable, TooFewLinesGiveEmptyTable) {
  for (const char* text : {"", "a,b", "a,b\n"}) EXPECT_TRUE(ParseTextTable(text).empty()) << text;
}

TEST(TextTable, EveryLineBreakKindEndsOneLine) {
  // The pairs \r\n and \n\r, a lone \n and a lone \r each separate two rows; the empty line before
  // 5 adds none.
  const auto table = ParseTextTable("a\r\n1\n\r2\n3\r4\n\n5");
  ASSERT_EQ(table.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(CellInt(table[i], "a"), i + 1);
}

TEST(TextTable, CellsAreSplitTrimmedAndConverted) {
  const auto table = ParseTextTable(
      "a,b,c,d\n"
      "5,,x\n"
      ",skipped\n"
      "\"\",\"hello, world\",a\\b,\"\"7\"\"\n"
      "-12,1.5,9999999999,abc,extra\n");
  // Four lines follow the header, but the one starting with an empty cell is dropped. A quoted
  // empty first cell keeps its line.
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(CellInt(table[0], "a"), 5);
  EXPECT_EQ(CellText(table[0], "b"), "");
  EXPECT_EQ(CellText(table[0], "c"), "x");
  EXPECT_EQ(table[0].count("d"), 0u);  // short line: no cell for d
  EXPECT_EQ(CellText(table[1], "a"), "");
  EXPECT_EQ(CellText(table[1], "b"), "hello, world");
  EXPECT_EQ(CellText(table[1], "c"), "ab");
  EXPECT_EQ(CellInt(table[1], "d"), 7);  // every quote at either end goes
  EXPECT_EQ(CellInt(table[2], "a"), -12);
  EXPECT_EQ(CellFloat(table[2], "b"), 1.5f);
  EXPECT_TRUE(std::holds_alternative<float>(table[2].at("c")));  // beyond 32 bits
  EXPECT_EQ(CellText(table[2], "d"), "abc");
  // The fifth cell has no header above it and is left out.
  EXPECT_EQ(table[2].size(), 4u);
}

TEST(TextTable, HeaderCellsStandAsWritten) {
  const auto table = ParseTextTable("\"a\",b\n1,2");
  ASSERT_EQ(table.size(), 1u);
  EXPECT_EQ(CellInt(table[0], "\"a\""), 1);
}

}  // namespace
}  // namespace core
