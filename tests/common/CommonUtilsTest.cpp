/*
 * Pins down the exact results of the common helpers: parsing, dates, formatting, text, word
 * filters, coding and random choice. The tests set out which bad input yields a zero or default,
 * which passes through unchanged and which throws, because callers meet all three. Some of the
 * helpers work on state shared by the whole process, namely the engine's clock, the random seed
 * and the list of dirty words. Tests that touch this state set it first, and the clock and the
 * word list are put back at the end.
 */
#include "common/CommonUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "common/Constants.h"
#include "common/RandomHelper.h"
#include "common/WordFilterMgr.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "tests/common/LogCapture.h"

namespace tamsel {
namespace {

using namespace CommonUtils;
using Texts = std::vector<std::string>;

TEST(Parsers, GiveZeroForWhatTheyCannotRead) {
    const struct {
        const char* text;
        int value;
        // The number of lines logged. Empty text gives 0 silently, while unreadable text gives the
        // same 0 with one line in the log.
        size_t errors;
    } cases[] = {{"", 0, 0},    {" 42 ", 42, 0}, {"+7", 7, 0},  {"-2147483648", INT_MIN, 0},
                 {"1.5", 0, 1}, {"12a", 0, 1},   {"+-1", 0, 1}, {"2147483648", 0, 1}};
    LogCapture log;
    for (const auto& [text, value, errors] : cases) {
        EXPECT_EQ(ParseInt(text), value) << text;
        EXPECT_EQ(log.Take().size(), errors) << text;
    }
    // The digits are hexadecimal and fill 32 bits, so 80000000 sets just the sign bit and gives
    // INT_MIN. A prefix, a sign or a ninth digit makes the result 0, and unlike ParseInt nothing
    // is logged.
    EXPECT_EQ(ParseInt16("80000000"), INT_MIN);
    EXPECT_EQ(ParseInt16(" 1f "), 31);
    for (const char* bad : {"zz", "0x1", "-1", "100000000"}) EXPECT_EQ(ParseInt16(bad), 0) << bad;
    EXPECT_TRUE(log.Take().empty());

    // Unlike its neighbours, ParseLong throws, so a caller must be ready for an exception instead
    // of a zero.
    EXPECT_THROW(ParseLong("x"), engine::Error);
    EXPECT_EQ(ParseUInt("-1"), 0u);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    EXPECT_EQ(ParseFloat("nan"), 0);
    // An unreadable component becomes 0 by itself and the others survive. A wrong number of
    // components, as in the next line, zeroes the whole vector.
    EXPECT_EQ(ParseVector3("(x, 2,3)"), engine::Vec3(0, 2, 3));
    EXPECT_EQ(ParseVector2("1,2,3"), engine::Vec2(0));
}

TEST(Dates, AreReadLenientlyAndFallBackToTheLeast) {
    // A leap day with one-digit hour and minute, so that month lengths, padding and the day of the
    // year are tested together.
    const DateTime leap(2024, 2, 29, 8, 5, 0);
    for (const char* text : {"2024-02-29 08:05:00", "2024/2/29 8:05", " 2024-02-29T08:05:00.25 "})
        EXPECT_EQ(DateParse(text), leap) << text;
    EXPECT_EQ(DateParse("2024-02-29"), leap.Date());
    // Failure is reported as the least date, not by an exception. Month 257 would be 1 if cut down
    // to eight bits, so the range has to be checked before the number is narrowed.
    for (const char* text : {"", "soon", "2023-02-29", "0000-00-00 00:00:00", "2024-01-01 24:00:00", "2024-257-1"})
        EXPECT_TRUE(DateParse(text).IsLeast()) << text;

    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    // A doubled letter pads to two digits and a single H does not, hence 8:05 and not 08:05.
    EXPECT_EQ(leap.AddDays(1).ToString("yy/MM/dd H:mm"), "24/03/01 8:05");
    EXPECT_EQ(leap.AddSeconds(7.25).ToString("ss_fff f"), "07_250 2");  // a photo's name tells seconds apart
    // Days count from Sunday as 0, so this Thursday is 4. The day of the year counts from 1: 31 +
    // 29 = 60.
    EXPECT_EQ(leap.DayOfWeek(), 4);
    EXPECT_EQ(leap.DayOfYear(), 60);
    // Hours() is the part left after whole days: 26.5 hours are 1 day, 2 hours and 30 minutes,
    // which gives 2. TotalHours() would give the full span.
    EXPECT_EQ((leap.AddHours(26.5) - leap).Hours(), 2);
    // Steps beyond the calendar stop at its first or last year instead of overflowing.
    EXPECT_EQ(leap.AddDays(1e30).Year(), 9999);
    EXPECT_TRUE(leap.AddDays(-1e30).IsLeast());
}

TEST(Dates, FollowTheEnginesClock) {
    engine::Time::UseVirtualDate(1'718'452'800'000);  // noon on 15 June 2024, UTC
    const DateTime now = DateTime::Now();
    // Now() is local time, and time zones lie at most 14 hours from UTC, so this holds wherever
    // the test runs.
    EXPECT_LE(std::abs((now - DateTime(2024, 6, 15, 12)).TotalHours()), 14);
    // A time on the current day is shown without its date. The next line has the same month and
    // day a year earlier, so the year must be compared too.
    EXPECT_EQ(GetDisplayTime(now.Date().AddMinutes(61).ToString()), "01:01:00");
    EXPECT_EQ(GetDisplayTime("2023-06-15 01:01:00"), "23/06/15 01:01:00");
    // The clock is shared, so a virtual date left in place would reach the tests that follow.
    engine::Time::Reset();
}

TEST(Format, FillsPlaceholdersButNeverReadsTheValues) {
    // Read from the left: {1} gives 5, {{ gives a brace, {0} gives the text "{1}", }} gives a
    // brace and {1} gives 5. The inserted "{1}" is not expanded again, so a value may contain
    // braces.
    EXPECT_EQ(Format("{1}{{{0}}} {1}", "{1}", 5), "5{{1}} 5");
    // A list of texts supplies the arguments one by one, instead of counting as a single argument.
    EXPECT_EQ(Format("{1}", Texts{"a", "b"}), "b");
    for (const char* bad : {"{1}", "{", "}", "{0", "{x}", "{-1}"}) EXPECT_THROW(Format(bad, 1), engine::Error) << bad;
    EXPECT_EQ(BuildText("a", 2, true), "a 2\nTrue ");

    // Zero is written as nothing and a fraction has no leading 0. The float 1.005f lies slightly
    // below 1.005, yet gives 1.01, so rounding must start from its decimal digits and not from its
    // binary value.
    const std::pair<float, const char*> numbers[] = {
        {0, ""},          {0.5f, ".5"},           {0.05f, ".05"},     {100, "100"},
        {1.005f, "1.01"}, {-1234.5f, "-1,234.5"}, {1e6f, "1,000,000"}};
    for (const auto& [number, written] : numbers) EXPECT_EQ(Format(number), written);
    // Amounts differ from the numbers above: zero is written out and 0.99 keeps its leading 0.
    const std::pair<double, const char*> amounts[] = {{0, "0"},
                                                      {7, "7"},
                                                      {999, "999"},
                                                      {1000, "1,000"},
                                                      {12345, "12,345"},
                                                      {-12345, "-12,345"},
                                                      {0.99, "0.99"},
                                                      {1234.5, "1,234.5"},
                                                      {2147483647, "2,147,483,647"}};
    for (const auto& [amount, written] : amounts) EXPECT_EQ(MoneyText(amount), written) << amount;
    EXPECT_EQ(Int162String(-2), "fffffffe");
    EXPECT_THROW(ToString(1, 3), engine::Error);
}

TEST(Text, CountsCharactersNotBytes) {
    // The text has 1 + 3 + 4 = 8 bytes in UTF-8 but three characters. Counting UTF-16 units would
    // give 4, as the last character needs two.
    EXPECT_EQ(text::Length("a狗🐶"), 3);
    EXPECT_EQ(text::Substring("a狗🐶b", 1, 2), "狗🐶");
    EXPECT_EQ(text::Substring("ab", 5), "");
    // The mark is added when something was cut off. A text of exactly the permitted length, as in
    // the next line, stays as it is.
    EXPECT_EQ(text::Cut("小狗狗", 2, "…"), "小狗…");
    EXPECT_EQ(text::Cut("小狗", 2, "…"), "小狗");
    EXPECT_EQ(text::Trim("\u3000 小 狗\n"), "小 狗");
    // Empty pieces are kept, even after the last separator, but an empty text gives no pieces at
    // all instead of one empty piece.
    EXPECT_EQ(Split("a,,b,", ','), (Texts{"a", "", "b", ""}));
    EXPECT_TRUE(Split("", ',').empty());
}

TEST(Validators, AcceptOnlyTheirForms) {
    EXPECT_TRUE(IsEmail("a.b-c_d@e.fg"));
    for (const char* bad : {"a@b@c.d", "a.b@cd", ".a@b.c", "a@b.c.", "a..b@c.d", "a@.bc", "a+b@c.d", "狗@b.c"})
        EXPECT_FALSE(IsEmail(bad)) << bad;
    // A minus sign and a bare trailing point are accepted, but a digit must come before the point.
    for (const char* good : {"1", "-1.", "1.50"}) EXPECT_TRUE(IsNumeric(good)) << good;
    for (const char* bad : {"", "-", ".5", "1.2.3", "1e3"}) EXPECT_FALSE(IsNumeric(bad)) << bad;
    // IsNumberOnly accepts empty text, unlike IsAccount and IsNumeric, so a caller that needs a
    // digit must test for emptiness itself.
    EXPECT_TRUE(IsAccount("a_b.c@1") && !IsAccount("") && !IsAccount("a b") && IsNumberOnly(""));
}

TEST(Words, AreFilteredInListOrder) {
    // The empty entry must be skipped: it is contained in every text, so "good" would otherwise
    // count as dirty. Matching respects case, which is why "Bad" stays.
    dirtyWords = {"", "bad", "坏"};
    EXPECT_EQ(ReplaceWords("bad 坏 Bad"), "  Bad");
    EXPECT_TRUE(HasDirthWords("so坏") && !HasDirthWords("good"));
    dirtyWords.clear();

    // The result is a word that was found, not the text that remains, so an empty result means
    // that nothing matched. Harmless names must not match because of letters inside them.
    EXPECT_EQ(WordFilterMgr::FilterWord("外挂客服"), "客服");
    for (const char* name : {"", "Lassie", "Shih Tzu", "Cocker", "小狗"})
        EXPECT_EQ(WordFilterMgr::FilterWord(name), "");
}

TEST(Coding, Base64AndUrlsRoundTripAndPlainTextPassesThrough) {
    // Lengths 0 to 3 cover every Base64 padding, and the last text has characters that a URL must
    // escape.
    for (const char* text : {"", "a", "ab", "abc", "小狗 +&%"}) {
        EXPECT_EQ(Base64Decode(Base64Encode(text)), text);
        EXPECT_EQ(URLDecode(URLEncode(text)), text);
    }
    EXPECT_EQ(Base64Encode("小狗a"), "5bCP54uXYQ==");
    LogCapture log;
    // These fail to be Base64 in different ways: by length, by alphabet, by padding in the middle
    // and by padding alone. Each comes back unchanged with one line logged.
    for (const char* plain : {"Rex", "小狗ab", "a=bc", "===="}) {
        EXPECT_EQ(Base64Decode(plain), plain);
        EXPECT_EQ(log.Take().size(), 1u) << plain;
    }
    // Incomplete or invalid escapes stay as written, while the plus becomes a space.
    EXPECT_EQ(URLDecode("a+b%2%zz%"), "a b%2%zz%");
    // Text outside the escapes is dropped, and the two surrogates join into one character.
    EXPECT_EQ(ParseUnicode(R"(x\u72d7\ud83d\udc36)"), "狗🐶");
    // A capital U is accepted too. An escape with fewer than four digits is dropped, but four
    // characters that are not hexadecimal throw.
    EXPECT_EQ(ToGB2312(R"(x\U72D7 y\u41)"), "狗");
    EXPECT_THROW(ToGB2312(R"(\uzzzz)"), engine::Error);
}

TEST(Coding, DigestsCiphersAndBytes) {
    EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THROW(GetMD5HashFromFile("/no/such/file"), engine::Error);

    // The first eight characters of the key count: the longer key seals what the short one opens.
    // Fewer than eight throw, and text that cannot be decrypted is returned unchanged.
    const std::string sealed = EncryptDES("小狗", "12345678 and more");
    EXPECT_NE(sealed, "小狗");
    EXPECT_EQ(DecryptDES(sealed, "12345678"), "小狗");
    EXPECT_EQ(DecryptDES("plain", "12345678"), "plain");
    EXPECT_THROW(EncryptDES("secret", "short"), engine::Error);

    // Integers are stored with the lowest byte first: -2 is FE FF FF FF.
    const Bytes data = CombineBytes({{0xB9, 0xB7}, GetBytes(-2)});
    EXPECT_EQ(data, (Bytes{0xB9, 0xB7, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(GetInt(data, 2), -2);
    EXPECT_EQ(GetString(data, 0, 2, "GB2312"), "狗");
    // Ranges outside the six bytes give an empty result. 2 + INT_MAX would overflow, so the length
    // has to be compared with what remains after the start.
    EXPECT_TRUE(GetBytes(data, 2, 5).empty() && GetBytes(data, -1, 2).empty() && GetBytes(data, 2, INT_MAX).empty());
    // Three bytes remain from index 3, one too few for an integer, and here the answer is an
    // exception.
    EXPECT_THROW(GetInt(data, 3), engine::Error);
}

TEST(Geography, MeasuresGreatCircles) {
    EXPECT_EQ(GetDistance(31, 121, 31, 121), 0);
    // One degree along the equator, on a radius of 6,378,137 metres: 6,378,137 * pi / 180 =
    // 111319.4908, rounded to four decimals.
    EXPECT_DOUBLE_EQ(GetDistance(0, 0, 0, 1), 111319.4908);
}

TEST(RandomHelper, AWeightLiftsAChanceWithoutExcludingOthers) {
    struct Candidate : RandomObject {
        bool first;
    };
    const auto winsOfFirst = [](int firstWeight, int secondWeight) {
        // The inner braces fill the base class with the weight, and the bool after them is the
        // candidate's own field.
        const std::vector<Candidate> list = {{{firstWeight}, true}, {{secondWeight}, false}};
        int wins = 0;
        for (int draw = 0; draw < 4000; ++draw) wins += RandomHelper::GetRandomObj(list)->first;
        return wins;
    };
    // A fixed seed makes the counts repeatable.
    engine::Random::Seed(1);
    EXPECT_NEAR(winsOfFirst(0, 0), 2000, 150);
    EXPECT_NEAR(winsOfFirst(0, 10), 4000 * 2 / 144, 30);  // of 144 pairs of offsets, one wins and two tie
    EXPECT_FALSE(RandomHelper::GetRandomObj(std::vector<Candidate>()));
    EXPECT_EQ(RandomHelper::GetRandomList(std::vector<Candidate>(3), 2).size(), 2u);
    // A count of 0 asks for the whole list, not for an empty one.
    EXPECT_EQ(RandomHelper::GetRandomList(std::vector<Candidate>(3), 0).size(), 3u);
}

TEST(RandomResult, LandsOnTheFirstKeyWhoseRunningTotalReachesTheDraw) {
    // The running totals are 1 and 4 in list order, not key order: a draw of 1 gives 7, draws of 2
    // to 4 give 5, and 5 lies beyond the end and gives -1.
    const RandomHelper::Weights weights{{7, 1}, {5, 3}};
    EXPECT_EQ(RandomHelper::ResultOf(weights, 1), 7);
    for (const int r : {2, 3, 4}) EXPECT_EQ(RandomHelper::ResultOf(weights, r), 5) << r;
    EXPECT_EQ(RandomHelper::ResultOf(weights, 5), -1);
    EXPECT_EQ(RandomHelper::RandomResult({}), -1);
    EXPECT_EQ(RandomHelper::RandomResult({{1, 0}, {2, 0}}), -1);
}

TEST(RandomResult, DrawsInProportionToTheWeightsAndNeverAKeyOfWeightZero) {
    engine::Random::Seed(19);
    // The totals are 1, 1 and 4. Key 1 does not raise the total, so a draw that reaches it has
    // already stopped at key 3. Key 2 gets 3 of 4 draws, or 0.75.
    const RandomHelper::Weights weights{{3, 1}, {1, 0}, {2, 3}};
    std::map<int, int> counts;
    for (int n = 0; n < 4000; ++n) ++counts[RandomHelper::RandomResult(weights)];
    EXPECT_FALSE(counts.contains(1));
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
}

TEST(Constants, LevelTables) {
    using namespace Constants;
    for (const auto& [entry, exp] : {std::pair{10, 2500}, {50, 534000}, {100, 4200000}, {300, 2054200000}})
        EXPECT_EQ(LVL_EXP_ARR[entry], exp);
    for (const auto& [level, span] : {std::pair{0, 20}, {1, 20}, {101, 300000}, {500, 20200000}})
        EXPECT_EQ(GetLvlExp(level), span);
    // A level starts above its threshold: 20 points still belong to level 0, whose span is 20, and
    // 21 reach level 1.
    for (const auto& [exp, level] : {std::pair{20, 0}, {21, 1}, {20001, 9}}) EXPECT_EQ(GetTravelLv(exp), level);
    for (const auto& [level, span] : {std::pair{0, 20}, {3, 300}, {9, 10000}}) EXPECT_EQ(GetTravelLvlExp(level), span);
}

}  // namespace
}  // namespace tamsel
