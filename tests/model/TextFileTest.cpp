/*
 * Checks the path of text between program strings and file bytes: UTF-8 to and from code page 932,
 * the splitting of bytes into lines and back, and the strict reading of numbers and characters out
 * of those lines. Most tests run a table of inputs with expected results. Bad characters are
 * replaced and the conversion goes on, whereas a file that breaks a limit is refused as a whole.
 */
#include <gtest/gtest.h>

#include <array>
#include <latch>
#include <thread>

#include "model/FieldReader.h"
#include "model/ShiftJis.h"
#include "model/TextLines.h"

namespace kz {
namespace {

using Lines = std::vector<std::string>;

// The bytes tell code page 932 from plain Shift_JIS: ① and 髙 exist only as vendor extensions, ～ is
// the full-width tilde at 81 60, and backslash and tilde keep their ASCII codes. Some literals are
// split after a hex escape because a following letter such as the F of File is a hex digit and
// would be taken into the escape.
TEST(ShiftJis, HeadingsAndVendorCharactersHaveTheirCodePage932Bytes) {
    const struct {
        std::string text;
        std::string bytes;
    } cases[] = {
        {"数独Working環境File",
         "\x90\x94\x93\xc6Working\x8a\xc2\x8b\xab"
         "File"},
        {"画面サイズ", "\x89\xe6\x96\xca\x83\x54\x83\x43\x83\x59"},
        {"数値データ", "\x90\x94\x92\x6c\x83\x66\x81\x5b\x83\x5e"},
        {"イニシャルセットデータ",
         "\x83\x43\x83\x6a\x83\x56\x83\x83\x83\x8b\x83\x5a\x83\x62\x83\x67\x83\x66\x81\x5b\x83"
         "\x5e"},
        {"Checkデータ", "Check\x83\x66\x81\x5b\x83\x5e"},
        {"オプションパラメータ",
         "\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93\x83\x70\x83\x89\x83\x81\x81\x5b\x83\x5e"},
        {"Wire情報", "Wire\x8f\xee\x95\xf1"},
        {"～①髙", "\x81\x60\x87\x40\xfb\xfc"},
        {"a\\b~c", "a\\b~c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeShiftJis(c.text), c.bytes) << c.text;
        EXPECT_EQ(DecodeShiftJis(c.bytes), c.text) << c.text;
    }
}

TEST(ShiftJis, WhatCannotBeConvertedBecomesAQuestionMark) {
    // One question mark stands for one character, not one byte: the emoji takes four bytes in
    // UTF-8 and é two, yet the result has just two marks.
    EXPECT_EQ(EncodeShiftJis("名前😀é.daw"), "\x96\xbc\x91\x4f??.daw");
    // E3 opens a three-byte sequence, but c cannot continue it. Only the broken lead byte is
    // replaced and the c is kept.
    EXPECT_EQ(EncodeShiftJis("a\xff"
                             "b\xe3"
                             "c"),
              "a?b?c")
        << "bytes that are not UTF-8";
    // 81 is a lead byte and a space is no valid second byte, so 81 alone turns into a question
    // mark and the space survives. 80 and A0 are replaced on their own.
    EXPECT_EQ(DecodeShiftJis("\x80"
                             "A\x81 \xa0"),
              "?A? ?");
    EXPECT_EQ(DecodeShiftJis("ab\x81"), "ab?") << "a lead byte at the end";
}

TEST(ShiftJis, ThreadsConvertAtTheSameTime) {
    constexpr int Threads = 4;
    constexpr int Rounds = 500;
    std::array<std::string, Threads> texts;
    std::array<std::string, Threads> bytes;
    for (int i = 0; i < Threads; ++i) {
        // Longer than one conversion buffer, so that each conversion calls iconv
        // several times.
        for (int part = 0; part < 20; ++part)
            texts[i] += "問題～" + std::to_string(i) + "髙①オプションデータ";
        // The expected bytes are made before a thread exists, so the workers only read texts and
        // bytes, and a difference later comes from converting concurrently.
        bytes[i] = EncodeShiftJis(texts[i]);
    }
    std::array<int, Threads> failures{};
    // The latch holds each worker until all four have arrived, which makes their conversions
    // overlap instead of running one after the other.
    std::latch start(Threads);
    std::vector<std::thread> workers;
    for (int i = 0; i < Threads; ++i) {
        workers.emplace_back([&, i] {
            start.arrive_and_wait();
            for (int round = 0; round < Rounds; ++round) {
                // The third conversion puts a broken lead byte at the front and one at the end, so
                // the replacement path also runs under concurrency, next to valid text that must
                // come through whole.
                const bool same =
                    EncodeShiftJis(texts[i]) == bytes[i] && DecodeShiftJis(bytes[i]) == texts[i] &&
                    DecodeShiftJis("\x81 " + bytes[i] + "\x81") == "? " + texts[i] + "?";
                // Each worker counts in its own element and the main thread reads the array only
                // after the joins, so no lock is needed.
                if (!same) ++failures[i];
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    EXPECT_EQ(failures, (std::array<int, Threads>{}));
}

// CR LF is one line end, but LF CR is two. A line end closes a line and opens none: "a" and "a\r"
// would both be one line, and empty input has no lines. In "end\r\r\n" the first CR closes "end"
// and the CR LF closes an empty line.
TEST(TextFileFromBytes, AcceptsEveryKindOfLineEnd) {
    const struct {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"end\r\r\n", {"end", ""}},
        {"a\n\r", {"a", ""}},
        {"\r\r", {"", ""}},
        {"\x89\xe6\x96\xca\r4\r", {"画面", "4"}},
    };
    for (const auto& c : cases) {
        const TextFile file = TextFileFromBytes(c.bytes, 10);
        EXPECT_EQ(file.status, TextFileStatus::Read);
        EXPECT_EQ(file.lines, c.lines);
    }
}

TEST(TextFileFromBytes, RefusesWhatNoWriterProduces) {
    const std::string big(MaxTextFileBytes + 1, 'x');
    // The limit passed below is 3 lines. Three closed lines fit, while a fourth is refused whether
    // or not it has a line end. The string with the zero byte needs its explicit length of 5, or
    // it would stop after "ab". The size limit is inclusive: one byte less than big is read.
    const struct {
        std::string bytes;
        TextFileStatus status;
    } cases[] = {
        {"1\r2\r3\r", TextFileStatus::Read},
        {"1\r2\r3\r\n4", TextFileStatus::TooManyLines},
        {"1\r2\r3\r4\r", TextFileStatus::TooManyLines},
        {std::string("ab\0cd", 5), TextFileStatus::NotText},
        {big, TextFileStatus::TooLarge},
        {big.substr(1), TextFileStatus::Read},
    };
    for (const auto& c : cases) {
        const TextFile file = TextFileFromBytes(c.bytes, 3);
        EXPECT_EQ(file.status, c.status) << c.bytes.substr(0, 20);
        // A refused file hands back no lines, not even those before the fault.
        if (c.status != TextFileStatus::Read) {
            EXPECT_TRUE(file.lines.empty());
        }
    }
}

TEST(TextFileBytes, EndsEveryLineInCrAndTheFileInCrLf) {
    // The empty third line adds a bare CR, and the closing CR LF comes on top of it. Reading these
    // bytes back therefore gives four lines, the last one empty.
    EXPECT_EQ(TextFileBytes({"x", "画面", ""}), "x\r\x89\xe6\x96\xca\r\r\r\n");
}

TEST(StrictInteger, TakesSignedDecimalsWithLeadingSpacesOnly) {
    // Leading spaces are allowed but trailing ones are not, and a value one past either end of the
    // 32-bit range must give no value instead of wrapping. The full-width digit is refused because
    // only ASCII digits count.
    const struct {
        std::string text;
        std::optional<int> value;
    } cases[] = {
        {"12", 12},
        {"  7", 7},
        {"-3", -3},
        {"+4", 4},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"1 ", std::nullopt},
        {"1a", std::nullopt},
        {"0x10", std::nullopt},
        {"５", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(StrictInteger(c.text), c.value) << "'" << c.text << "'";
}

TEST(Characters, CountsCharactersNotBytes) {
    // The start position counts from 1, and a count that runs past the end is cut short: from
    // character 4, three are asked for and one is left. The string has 8 bytes but 4 characters.
    EXPECT_EQ(Characters("数独ab", 2, 2), "独a");
    EXPECT_EQ(Characters("数独ab", 4, 3), "b");
    EXPECT_EQ(Characters("数独ab", 5, 1), "");
    EXPECT_EQ(CharacterCount("数独ab"), 4);
}

}  // namespace
}  // namespace kz
