// SPDX-FileCopyrightText: The Volderix developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Record files: the exact text written, the reading rules, error numbers, encodings and safe replacement.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <filesystem>
#include <variant>

#include "platform/services/ErrorCodes.h"
#include "platform/services/RecordReader.h"
#include "platform/services/RecordWriter.h"
#include "tests/services/TempFolder.h"

using namespace vx;

namespace {

// Texts are quoted, numbers bare and flags written between # signs, with commas between items and
// CR LF after each line. Most results of the write calls are not looked at, because the writer
// keeps its first error and commit() returns it.
TEST(RecordWriter, WritesTheExactTextOfEveryItemType) {
  TempFolder dir;
  RecordWriter w;
  ASSERT_EQ(w.open(dir / "VOLDRIX.INI"), kErrNone);
  EXPECT_EQ(w.writeString("C:/fotos/playa, norte.bmp"), kErrNone);
  w.writeInt(50);
  w.writeInt(-32768);
  w.writeBool(false);
  w.writeString("Ana      ");
  w.writeInt(2147483647);
  EXPECT_EQ(w.endLine(), kErrNone);
  w.writeBool(true);
  w.writeInt(-1);
  w.endLine();
  w.writeString("Histórico");
  w.writeSingle(12.25f);
  // The float nearest to 0.1 is about 0.1000000015 as a double; the file must hold the short 0.1.
  w.writeSingle(0.1f);
  w.endLine();
  ASSERT_EQ(w.commit(), kErrNone);
  EXPECT_EQ(dir.read("VOLDRIX.INI"),
            "\"C:/fotos/playa, norte.bmp\",50,-32768,#FALSE#,\"Ana      \",2147483647\r\n"
            "#TRUE#,-1\r\n"
            "\"Histórico\",12.25,0.1\r\n");
}

// The limits of both integer sizes, an empty text and one with outer blanks and a comma must come
// back unchanged. Items are read in the order and with the types they were written, since the file
// holds no names for them.
TEST(RecordFile, EveryItemTypeRoundTrips) {
  TempFolder dir;
  {
    RecordWriter w;
    ASSERT_EQ(w.open(dir / "f"), kErrNone);
    w.writeString("  blancos, y coma  ");
    w.writeString("");
    w.writeInt(-32768);
    w.writeInt(32767);
    w.endLine();
    w.writeInt(-2147483647 - 1);
    w.writeBool(true);
    w.writeBool(false);
    w.writeSingle(-37.5f);
    w.endLine();
    ASSERT_EQ(w.commit(), kErrNone);
  }
  RecordReader r;
  ASSERT_EQ(r.open(dir / "f"), kErrNone);
  std::string s1, s2;
  std::int16_t a, b;
  std::int32_t c;
  bool t, f;
  float x;
  EXPECT_EQ(r.readString(s1), kErrNone);
  EXPECT_EQ(r.readString(s2), kErrNone);
  EXPECT_EQ(r.readInt16(a), kErrNone);
  EXPECT_EQ(r.readInt16(b), kErrNone);
  EXPECT_EQ(r.readInt32(c), kErrNone);
  EXPECT_EQ(r.readBool(t), kErrNone);
  EXPECT_EQ(r.readBool(f), kErrNone);
  EXPECT_EQ(r.readSingle(x), kErrNone);
  EXPECT_EQ(s1, "  blancos, y coma  ");
  EXPECT_EQ(s2, "");
  EXPECT_EQ(a, -32768);
  EXPECT_EQ(b, 32767);
  EXPECT_EQ(c, -2147483647 - 1);
  EXPECT_TRUE(t);
  EXPECT_FALSE(f);
  EXPECT_EQ(x, -37.5f);
  // The line end after the last item is not counted as more to read.
  EXPECT_TRUE(r.eof());
  EXPECT_EQ(r.readInt16(a), kErrInputPastEnd);
}

// Every value must survive the trip through decimal text to the last bit, and that text may not
// use an exponent, not even for FLT_MAX or FLT_TRUE_MIN.
TEST(RecordFile, SingleReadsBackBitExact) {
  // The two nextafter values sit one step from 1 and from 50, so text with too few digits would
  // read back as the round number. 16777217 has no float of its own and is already 16777216 here.
  const float values[] = {0.1f,
                          99.9f,
                          1.0f / 3.0f,
                          12.345678f,
                          0.0f,
                          -0.0f,
                          1e-7f,
                          FLT_MIN,
                          FLT_TRUE_MIN,
                          FLT_MAX,
                          -FLT_MAX,
                          16777217.0f,
                          0.3f,
                          std::nextafter(1.0f, 2.0f),
                          std::nextafter(50.0f, 0.0f)};
  TempFolder dir;
  RecordWriter w;
  ASSERT_EQ(w.open(dir / "HIS"), kErrNone);
  for (float v : values) w.writeSingle(v);
  w.endLine();
  ASSERT_EQ(w.commit(), kErrNone);
  std::string text = dir.read("HIS");
  EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << "no exponent: " << text;
  RecordReader r;
  ASSERT_EQ(r.open(dir / "HIS"), kErrNone);
  for (float v : values) {
    // None of the values is -1, so a read that stores nothing is noticed.
    float back = -1;
    ASSERT_EQ(r.readSingle(back), kErrNone) << v;
    // Bits are compared because -0.0f == 0.0f holds, which would hide a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(v)) << v;
  }
}

// One read of a reading-rule case: the kind of item asked for and the value it must give.
using Expect = std::variant<std::string, std::int32_t, bool>;
// The alternative held by the value chooses which read is made, so a step that expects an error
// still needs a value of the right type. What that value is then does not matter.
struct Step {
  Expect value;
  int error = kErrNone;
};
// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique.
struct ReadCase {
  const char* name;
  std::string text;
  std::vector<Step> steps;
};
// GoogleTest finds this by argument-dependent lookup and shows the case's name in place of its raw
// bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadingRules : public ::testing::TestWithParam<ReadCase> {};

// All steps share one reader, and each goes on where the last one stopped. An item left half read,
// or one too many consumed, therefore shows up as a wrong value in the following step.
TEST_P(ReadingRules, ItemsComeOutInOrder) {
  const ReadCase& c = GetParam();
  RecordReader r;
  r.openText(c.text);
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    if (auto* s = std::get_if<std::string>(&step.value)) {
      std::string got = "unchanged";
      int e = r.readString(got);
      EXPECT_EQ(e, step.error) << "step " << i;
      if (!step.error) {
        EXPECT_EQ(got, *s) << "step " << i;
      }
    } else if (auto* n = std::get_if<std::int32_t>(&step.value)) {
      // A number no case expects, so it shows whether a failed read wrote to the variable.
      std::int32_t got = 12345;
      int e = r.readInt32(got);
      EXPECT_EQ(e, step.error) << "step " << i;
      EXPECT_EQ(got, step.error ? 12345 : *n) << "step " << i << ": a failed read keeps the variable";
    } else {
      // Starts as the opposite of what is expected, so a read that reports success without storing
      // anything fails.
      bool got = !std::get<bool>(step.value);
      int e = r.readBool(got);
      EXPECT_EQ(e, step.error) << "step " << i;
      if (!step.error) {
        EXPECT_EQ(got, std::get<bool>(step.value)) << "step " << i;
      }
    }
  }
}

using S = std::string;
// Several cases turn on what is consumed. In "abc,8" the mismatch uses up abc, so the next read
// gives 8. In "ab"cd,9 the cd between the closing quote and the comma is dropped. In 4,,6 the
// empty item counts and reads as 0. S(...) makes each text a std::string outright, so the choice
// of alternative does not hang on how the variant treats a char pointer.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingRules,
    ::testing::Values(
        ReadCase{"BlanksBeforeItemsAreSkipped", "  7,\t \"a\",   -3\r\n", {{7}, {S("a")}, {-3}}},
        ReadCase{"UnquotedTextEndsAtCommaOrLineEnd",
                 "uno dos ,tres\r\ncuatro\r\n",
                 {{S("uno dos")}, {S("tres")}, {S("cuatro")}}},
        ReadCase{"ItemsRunAcrossLines", "1,2\r\n3\r\n\r\n4,5\r\n", {{1}, {2}, {3}, {4}, {5}}},
        ReadCase{"CommaInsideQuotesSurvives", "\"a, b\",\"c\"\r\n", {{S("a, b")}, {S("c")}}},
        ReadCase{"QuotedTextEndsAtNextQuote", "\"ab\"cd,9\r\n", {{S("ab")}, {9}}},
        ReadCase{"BareLineFeedsAndNoFinalLineEnd", "1\n\"x\"\n2", {{1}, {S("x")}, {2}}},
        ReadCase{"EmptyItemBetweenCommasIsZero", "4,,6\r\n", {{4}, {0}, {6}}},
        ReadCase{"BooleansFromLiteralsAndNumbers",
                 "#TRUE#,#FALSE#,-1,0,\"#TRUE#\",#true#\r\n",
                 {{true}, {false}, {true}, {false}, {true}, {true}}},
        ReadCase{"BooleanLiteralsReadAsIntegerFlags", "#TRUE#,#FALSE#\r\n", {{-1}, {0}}},
        ReadCase{"TextWhereNumberExpectedIsConsumed", "abc,8\r\n", {{0, kErrTypeMismatch}, {8}}},
        ReadCase{"TextWhereBooleanExpected", "quizá,#TRUE#\r\n", {{false, kErrTypeMismatch}, {true}}},
        ReadCase{
            "NumbersAreNotInfOrNan", "inf,nan,1\r\n", {{0, kErrTypeMismatch}, {0, kErrTypeMismatch}, {1}}},
        ReadCase{"FractionsRoundHalfToEven", "2.5,3.5,-2.5\r\n", {{2}, {4}, {-2}}},
        ReadCase{"ReadingPastTheEnd", "1\r\n\r\n", {{1}, {0, kErrInputPastEnd}, {S(""), kErrInputPastEnd}}},
        ReadCase{"UnclosedQuoteRunsToTheEnd", "\"abc", {{S("abc")}, {0, kErrInputPastEnd}}},
        ReadCase{"DoubledQuoteInsideTextIsOneQuote",
                 "\"a\"\"b\",\"\"\"\",\"\",7\r\n",
                 {{S("a\"b")}, {S("\"")}, {S("")}, {7}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A text cannot break its line or its file: a quote is doubled, line ends and other control
// characters become blanks, bytes that are not UTF-8 become U+FFFD, and valid UTF-8 is kept.
TEST(RecordWriter, TextsAreWrittenInTheFormTheReaderTakesBack) {
  TempFolder dir;
  RecordWriter w;
  ASSERT_EQ(w.open(dir / "r.txt"), kErrNone);
  w.writeString("O\"Neil, \"x\"");
  // CR, LF, tab and \x01 become one blank each, which is why two blanks follow the a.
  w.writeString("a\r\nb\tc\x01");
  // Replacement goes byte by byte: \xFF and \xC3 give one U+FFFD each and the bracket after them
  // is kept. The euro sign and the four-byte character are valid and stay, while the cut-off
  // \xE2\x82 at the end gives two more.
  w.writeString("\xFF\xC3(\xE2\x82\xAC\xF0\x9F\x98\x80\xE2\x82");
  w.writeInt(5);
  w.endLine();
  ASSERT_EQ(w.commit(), kErrNone);
  EXPECT_EQ(dir.read("r.txt"),
            "\"O\"\"Neil, \"\"x\"\"\",\"a  b c \",\"\xEF\xBF\xBD\xEF\xBF\xBD(\xE2\x82\xAC\xF0\x9F\x98\x80"
            "\xEF\xBF\xBD\xEF\xBF\xBD\",5\r\n");
  RecordReader r;
  ASSERT_EQ(r.open(dir / "r.txt"), kErrNone);
  std::string t;
  std::int32_t n = 0;
  EXPECT_EQ(r.readString(t), kErrNone);
  EXPECT_EQ(t, "O\"Neil, \"x\"");
  EXPECT_EQ(r.readString(t), kErrNone);
  EXPECT_EQ(t, "a  b c ");
  EXPECT_EQ(r.readString(t), kErrNone);
  // Getting the 5 here shows that none of the three texts spilled into the items after it.
  EXPECT_EQ(r.readInt32(n), kErrNone);
  EXPECT_EQ(n, 5);
}

// Each run of numbers too large for its type is followed by one that fits, so reading 7, 9 and 2
// proves the bad items were passed over. The limits are missed by one for the integers, and 1e39
// lies above the largest float, about 3.4e38.
TEST(RecordReader, OverflowIsConsumedAndReported) {
  RecordReader r;
  r.openText("32768,-32769,7,2147483648,-2147483649,9,1e39,2\r\n");
  std::int16_t a = 5;
  std::int32_t b = 5;
  float f = 5;
  EXPECT_EQ(r.readInt16(a), kErrOverflow);
  EXPECT_EQ(r.readInt16(a), kErrOverflow);
  // Two overflows have gone by and the variable still has its starting value.
  EXPECT_EQ(a, 5);
  EXPECT_EQ(r.readInt16(a), kErrNone);
  EXPECT_EQ(a, 7);
  EXPECT_EQ(r.readInt32(b), kErrOverflow);
  EXPECT_EQ(r.readInt32(b), kErrOverflow);
  EXPECT_EQ(r.readInt32(b), kErrNone);
  EXPECT_EQ(b, 9);
  EXPECT_EQ(r.readSingle(f), kErrOverflow);
  EXPECT_EQ(r.readSingle(f), kErrNone);
  EXPECT_EQ(f, 2.0f);
}

// Blank lines at the end must not look like another record to a caller that loops until eof().
TEST(RecordReader, EofIgnoresTrailingBlanksAndLineEnds) {
  RecordReader r;
  r.openText("1\r\n  \r\n\r\n");
  EXPECT_FALSE(r.eof());
  std::int32_t v;
  r.readInt32(v);
  EXPECT_TRUE(r.eof());
  r.openText("");
  EXPECT_TRUE(r.eof());
}

// \xE9 followed by a blank is not valid UTF-8, so the bytes are taken as Windows-1252, where \x80
// is the euro sign. The a of Peña is spelt \x61 because a plain a would be read as one more digit
// of the \xF1 escape.
TEST(RecordReader, Windows1252BytesAreDecoded) {
  TempFolder dir;
  // An older copy of the game wrote its names in the Windows code page.
  dir.write("VOLDRIX.HIS", "\"Jos\xE9 \x80\",\"Pe\xF1\x61\"\r\n");
  RecordReader r;
  ASSERT_EQ(r.open(dir / "VOLDRIX.HIS"), kErrNone);
  std::string a, b;
  r.readString(a);
  r.readString(b);
  EXPECT_EQ(a, "José €");
  EXPECT_EQ(b, "Peña");
}

// The mark has to go before the first item is read, or that item would not begin with its quote.
// The second text is what é looks like when its UTF-8 bytes are taken for Windows-1252; being
// valid UTF-8 itself, it must not be decoded a second time.
TEST(RecordReader, ValidUtf8IsKeptAsItIs) {
  RecordReader r;
  r.openText("\xEF\xBB\xBF\"Peña €\",\"Ã©\"\r\n");  // a byte-order mark, then text that is also 1252-like
  std::string a, b;
  r.readString(a);
  r.readString(b);
  EXPECT_EQ(a, "Peña €");
  EXPECT_EQ(b, "Ã©");
}

// A missing file and a missing folder on the way to it have different numbers. For a path that is
// itself a folder, only failure is required, not a particular number.
TEST(RecordFile, OpenErrorNumbers) {
  TempFolder dir;
  dir.write("plain", "x");
  RecordReader r;
  EXPECT_EQ(r.open(dir / "VOLDRIX.INI"), kErrFileNotFound);
  EXPECT_EQ(r.open(dir / "missing/VOLDRIX.INI"), kErrPathNotFound);
  EXPECT_EQ(r.open(dir / "plain/VOLDRIX.INI"), kErrPathNotFound);  // a file where a folder should be
  EXPECT_NE(r.open(dir.path()), kErrNone);
  RecordWriter w;
  // One writer serves all three modes, so each failed open must leave it fit for another.
  for (auto mode : {RecordWriter::Mode::Replace, RecordWriter::Mode::Append, RecordWriter::Mode::Atomic}) {
    EXPECT_EQ(w.open(dir / "missing/VOLDRIX.INI", mode), kErrPathNotFound);
    EXPECT_NE(w.writeInt(1), kErrNone) << "writing to a file that did not open fails";
  }
}

// Each round uses a writer of its own: the first must create the file, the later ones must keep
// the lines already there.
TEST(RecordWriter, AppendAddsWholeLinesAndCreatesTheFile) {
  TempFolder dir;
  for (int game = 1; game <= 3; ++game) {
    RecordWriter w;
    ASSERT_EQ(w.open(dir / "VOLDRIX.HIS", RecordWriter::Mode::Append), kErrNone);
    w.writeString("18/12/2024");
    w.writeInt(game);
    ASSERT_EQ(w.endLine(), kErrNone);
    ASSERT_EQ(w.commit(), kErrNone);
  }
  EXPECT_EQ(dir.read("VOLDRIX.HIS"), "\"18/12/2024\",1\r\n\"18/12/2024\",2\r\n\"18/12/2024\",3\r\n");
}

// In this mode a line goes out at endLine(), not at commit(), so a stop half-way loses at most the
// line being built.
TEST(RecordWriter, AppendWritesEachLineAtEndLine) {
  TempFolder dir;
  dir.write("VOLDRIX.HIS", "\"old\",1\r\n");
  RecordWriter w;
  ASSERT_EQ(w.open(dir / "VOLDRIX.HIS", RecordWriter::Mode::Append), kErrNone);
  w.writeString("new");
  EXPECT_EQ(dir.read("VOLDRIX.HIS"), "\"old\",1\r\n") << "half a line never reaches the file";
  w.writeInt(2);
  w.endLine();
  EXPECT_EQ(dir.read("VOLDRIX.HIS"), "\"old\",1\r\n\"new\",2\r\n") << "the line is on disk before commit";
  // Giving up drops only what is unfinished; lines already ended stay in the file.
  w.abandon();
  EXPECT_EQ(dir.read("VOLDRIX.HIS"), "\"old\",1\r\n\"new\",2\r\n");
}

// The session and history writers write a whole record and look only at commit().
TEST(RecordWriter, KeepsItsFirstErrorToTheEnd) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to run out of room on";
  RecordWriter w;
  ASSERT_EQ(w.open("/dev/full", RecordWriter::Mode::Append), kErrNone);
  w.writeInt(1);
  // The open succeeds, and the lack of room shows only here, when the line is really written.
  const int e = w.endLine();
  ASSERT_NE(e, kErrNone) << "a full device refuses the line";
  EXPECT_EQ(w.writeString("later"), e);
  EXPECT_EQ(w.endLine(), e);
  EXPECT_EQ(w.commit(), e);
}

// Counts the entries directly in the folder, subfolders included, so a temporary file left beside
// the target raises the number.
std::size_t FilesIn(const std::string& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
  return n;
}

// Until commit() a reader of the target sees the old content whole, even after a line has been
// ended; afterwards it sees only the new.
TEST(RecordWriter, AtomicReplacesOnlyOnCommit) {
  TempFolder dir;
  dir.write("VOLDRIX.INI", "old session\r\n");
  RecordWriter w;
  ASSERT_EQ(w.open(dir / "VOLDRIX.INI", RecordWriter::Mode::Atomic), kErrNone);
  w.writeString("new");
  w.endLine();
  EXPECT_EQ(dir.read("VOLDRIX.INI"), "old session\r\n");
  ASSERT_EQ(w.commit(), kErrNone);
  EXPECT_EQ(dir.read("VOLDRIX.INI"), "\"new\"\r\n");
  EXPECT_EQ(FilesIn(dir.path()), 1u) << "no temporary file is left behind";
}

// Both ways out without a commit are tried: abandon() with a line half built, then plain
// destruction after a finished line. Neither may touch the target or leave a temporary file.
TEST(RecordWriter, AbandonedOrDroppedAtomicWriteKeepsTheOldFile) {
  TempFolder dir;
  dir.write("VOLDRIX.INI", "old session\r\n");
  {
    RecordWriter w;
    ASSERT_EQ(w.open(dir / "VOLDRIX.INI", RecordWriter::Mode::Atomic), kErrNone);
    w.writeString("half");
    w.abandon();
  }
  {
    RecordWriter w;  // destroyed without commit, as when writing stops half way
    ASSERT_EQ(w.open(dir / "VOLDRIX.INI", RecordWriter::Mode::Atomic), kErrNone);
    w.writeInt(1);
    w.endLine();
  }
  EXPECT_EQ(dir.read("VOLDRIX.INI"), "old session\r\n");
  // Counted after both writers are gone, since an open one may still have its temporary file
  // there.
  EXPECT_EQ(FilesIn(dir.path()), 1u);
}

TEST(RecordWriter, FailedAtomicCommitReportsAndCleansUp) {
  TempFolder dir;
  // The target is a folder holding a file: the rename over it must fail (even as root).
  std::filesystem::create_directory(dir / "VOLDRIX.INI");
  dir.write("VOLDRIX.INI/inside", "kept");
  RecordWriter w;
  // The open succeeds although a folder has the target's name; the failure comes only at commit().
  ASSERT_EQ(w.open(dir / "VOLDRIX.INI", RecordWriter::Mode::Atomic), kErrNone);
  w.writeInt(1);
  w.endLine();
  EXPECT_NE(w.commit(), kErrNone);
  EXPECT_EQ(dir.read("VOLDRIX.INI/inside"), "kept");
  // The one entry is the folder itself, which FilesIn counts without looking inside.
  EXPECT_EQ(FilesIn(dir.path()), 1u);
}

// The autosave takes its bytes this way and writes them later: the same bytes a file would get.
TEST(RecordWriter, AWriterIntoMemoryHoldsWhatTheFileWouldAndTouchesNoFile) {
  TempFolder dir;
  // Both writers run the same calls, so a difference in the bytes can come only from where they
  // write.
  const auto registro = [](RecordWriter& w) {
    w.writeString("Peña \"sol\"");
    w.writeInt(-7);
    w.writeBool(true);
    w.endLine();
    w.writeInt(412);  // a last line without its line end
  };
  RecordWriter f;
  ASSERT_EQ(f.open(dir / "VOLDRIX.INI", RecordWriter::Mode::Atomic), kErrNone);
  registro(f);
  ASSERT_EQ(f.commit(), kErrNone);
  RecordWriter t;
  t.openText();
  registro(t);
  // The commit must also take in the unfinished last line, as the one to the file does, or the two
  // would differ by the 412.
  EXPECT_EQ(t.commit(), kErrNone);
  EXPECT_EQ(t.text(), dir.read("VOLDRIX.INI"));
  // The one file is the first writer's; the writer into memory added none.
  EXPECT_EQ(FilesIn(dir.path()), 1u);
}

// The new content is 3 bytes and the old 31, so without truncation the last 28 bytes of the old
// text would remain after it.
TEST(RecordWriter, ReplaceTruncatesAnEarlierFile) {
  TempFolder dir;
  dir.write("f", "a much longer earlier content\r\n");
  RecordWriter w;
  ASSERT_EQ(w.open(dir / "f"), kErrNone);
  w.writeInt(1);
  w.endLine();
  ASSERT_EQ(w.commit(), kErrNone);
  EXPECT_EQ(dir.read("f"), "1\r\n");
}

}  // namespace
