/*
 * Checks the conversions that stored data passes through: records to and from JSON, dates between
 * ticks, seconds and ISO text, and strings through UTF-8 and integer parsing. A record names its
 * fields once, in Describe, which serves both reading and writing, so the order of the calls there
 * is the order of the keys written. Most cases probe the edges: absent keys, numbers too large for
 * their field, and broken text.
 */
#include <gmock/gmock.h>

#include "engine/date_time.h"
#include "engine/json.h"
#include "engine/string_tools.h"

namespace {

using namespace engine;

enum class Kind { Plain, Fancy };

struct Row {
    // Not zero, so that a test can tell a default that was kept from a value that was cleared.
    int id = 7;
    Kind kind = Kind::Plain;

    void Describe(json::Fields& field) { field("id", id)("kind", kind); }
};

struct Record {
    std::int64_t ticks = 0;
    float price = 1.5f;
    std::string name;
    // Starts with an entry, so a list that was appended to its default instead of replacing it
    // would show up. The elements of vector<bool> are proxies, not bool references, which a
    // generic list reader has to allow for.
    std::vector<bool> flags{true};
    std::optional<std::vector<Row>> rows;

    void Describe(json::Fields& field) {
        field("ticks", ticks)("price", price)("name", name)("flags", flags)("rows", rows);
    }
};

TEST(Json, RoundTripsExactlyAndInOrder) {
    // The ticks lie far above 2^53, so passing through a double would lose the final 1. The price
    // must come out as 9.99 and not as the float's longer expansion, 9.98999977. An enum is stored
    // as its number.
    const std::string text =
        R"({"ticks":639183672000000001,"price":9.99,"name":"é\"\n","flags":[false,true],"rows":[{"id":1,"kind":1}]})";
    EXPECT_EQ(json::Write(json::Parse<Record>(text).value()), text);
}

TEST(Json, AbsentAndNullKeysKeepTheirDefaults) {
    // A null leaves 1.5 in place and the unknown key is skipped, while an empty optional is
    // written as null.
    EXPECT_EQ(json::Write(json::Parse<Record>(R"({"price":null,"other":[1]})").value()),
              R"({"ticks":0,"price":1.5,"name":"","flags":[true],"rows":null})");
    EXPECT_EQ(json::Parse<Record>(R"({"rows":[{}]})")->rows->at(0).id, 7);
}

TEST(Json, RefusesBadTextWithoutQuotingIt) {
    // Each text comes with a part of the error it must give. The 100,000 open brackets must be
    // refused for their depth and not as malformed, and the list of 300,001 zeros for its length.
    const std::pair<std::string, std::string> cases[] = {
        {"", "malformed"},
        {R"({"name":"secret)", "malformed"},
        {"null", "null"},
        {"[]", "not a record"},
        {R"({"rows":[{},{"id":"secret"}]})", ".rows[1].id"},
        {R"({"price":1e999})", "out of range"},
        {std::string(100'000, '['), "deeply"},
        {"[" + ReplaceAll(std::string(300'000, ','), ",", "0,") + "0]", "too many"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_FALSE(json::Parse<Record>(text, &error)) << reason;
        // The reason may name a place, such as .rows[1].id, but must not repeat the value found
        // there.
        EXPECT_THAT(error, testing::AllOf(testing::HasSubstr(reason), testing::Not(testing::HasSubstr("secret"))));
    }
}

TEST(Json, TakesANumberBeyondItsFieldAsTheNearestThatFits) {
    const auto record =
        json::Parse<Record>(R"({"ticks":1e308,"price":-1e300,"rows":[{"id":3000000000},{"id":-3e9},{"id":2.5}]})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->ticks, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(record->price, std::numeric_limits<float>::lowest());
    EXPECT_THAT(*record->rows, testing::ElementsAre(testing::Field(&Row::id, std::numeric_limits<int>::max()),
                                                    testing::Field(&Row::id, std::numeric_limits<int>::min()),
                                                    testing::Field(&Row::id, 2)));
}

/// Whether a record, written again, is what the text it was read from says: what a copy of a save must be to be whole.
TEST(Json, TellsWhereARecordReadsOtherwiseThanItsTextSays) {
    const auto change = [](std::string_view members, bool (*mayLack)(std::string_view) = nullptr) {
        // The doubled braces are fmt's escape for single ones. The fixed members let a case spell
        // out just name and rows. No float is exactly 0.1, yet reading it as one must not count as
        // a change.
        const std::string text = fmt::format(R"({{"ticks":5,"price":0.1,"flags":[true],{}}})", members);
        const auto record = json::Parse<Record>(text);
        return record ? json::FirstChange(text, *record, mayLack).value_or("") : "unreadable";
    };
    const struct {
        std::string_view members, change;
    } cases[] = {
        {R"("rows":[{"kind":1,"id":2}],"name":"x")", ""},  // in any order
        {R"("name":"x","rows":null)", ""},                 // an optional that is empty
        {R"("name":"x","rows":[{"id":2.0,"kind":1}])", ""},
        {R"("name":"x","rows":[{"id":2.5,"kind":1}])", ".rows[0].id is read as another number"},
        {R"("name":"x","rows":[{"id":3000000000,"kind":1}])", ".rows[0].id is read as another number"},
        {R"("name":"x","rows":[{"id":2}])", ".rows[0].kind is missing or null"},
        {R"("name":null,"rows":[])", ".name is missing or null"},
        {R"("name":"x","rows":[null])", ".rows[0] is null"},
        {R"("name":"x","rows":[],"other":1)", ".other is not read"},
        // A reader takes the last of a key written twice, even with the same value.
        {R"("name":"x","rows":[],"name":"x")", "a record holds a key twice"},
        {R"("name":"x","rows":[{"id":2,"kind":1,"id":2}])", "a record holds a key twice"},
    };
    for (const auto& [members, expected] : cases) EXPECT_EQ(change(members), expected) << members;
    // The callback excuses a missing place by its full path: .name may be absent here, but the
    // next line shows that .rows[0].kind is still reported.
    EXPECT_EQ(change(R"("rows":[])", [](std::string_view place) { return place == ".name"; }), "");
    EXPECT_EQ(change(R"("rows":[{"id":2}])", [](std::string_view place) { return place == ".name"; }),
              ".rows[0].kind is missing or null");
}

struct Ends {
    // Holds two entries whatever is read, so a text with one leaves the second at 0, and that
    // counts as a difference too.
    std::array<int, 2> ends{};
    void Describe(json::Fields& field) { field("ends", ends); }
};

/// A fixed list reads back as many entries as it holds, whatever the text has: the comparison finds the rest, and
/// never reads past either list.
TEST(Json, FindsTheEntriesOfAListThatTheRecordDoesNotReadBack) {
    for (const auto& [text, change] : {std::pair{R"({"ends":[1,2,3]})", ".ends holds 3 entries and is read as 2"},
                                       {R"({"ends":[1,2,3,4,5,6,7,8]})", ".ends holds 8 entries and is read as 2"},
                                       {R"({"ends":[1]})", ".ends holds 1 entries and is read as 2"}}) {
        const auto record = json::Parse<Ends>(text);
        ASSERT_TRUE(record) << text;
        EXPECT_EQ(json::FirstChange(text, *record).value_or(""), change);
    }
}

TEST(Dates, ConvertBetweenTheirStoredForms) {
    const DateTime leapDay = DateTime::ParseIso("2024-02-29T23:59:58").value();
    EXPECT_EQ(leapDay.ticks, 638448479980000000);
    // Counted from 1: 31 days of January and 29 of February make 60. The weekday counts from
    // Sunday as 0, so Thursday is 4.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    // Two seconds reach midnight, which in a leap year leads from 29 February to 1 March.
    EXPECT_EQ(leapDay.AddSeconds(2).DateNumber(), 20240301);
    EXPECT_EQ(DateTime::FromSecondsSince2000(leapDay.SecondsSince2000()), leapDay);
    // Seconds beyond the calendar stop at its ends, the years 1 and 9999, where a plain conversion
    // to an integer would overflow.
    EXPECT_EQ(DateTime::FromSecondsSince2000(-1e30).ToIso(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::FromSecondsSince2000(1e30).Year(), 9999);
    EXPECT_FALSE(DateTime::Of(2023, 2, 29));
    // Year, month and day in the wrong order give a day 2023, which is refused.
    EXPECT_FALSE(DateTime::Of(22, 2, 2023));
}

TEST(Strings, SurviveMalformedInput) {
    // Characters of one, two, three and four bytes.
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé한😀")), "aé한😀");
    // The overlong pair C0 80 and the cut-off E2 82 give one replacement mark each, and the z
    // after them survives.
    EXPECT_EQ(DecodeUtf8("\xC0\x80\xE2\x82z"), U"\uFFFD\uFFFDz");
    // Nothing at all, trailing text, a number too large for an int, and two signs.
    for (const char* text : {"", "1x", "99999999999", "+-1"}) EXPECT_FALSE(ParseInt(text)) << text;
}

}  // namespace
