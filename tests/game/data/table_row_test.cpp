/*
 * Checks how one line of a table is split into fields and turned into typed values. Each TableRow
 * is built straight from a text, with no asset behind it, and is then read by column number. A
 * read that fails returns a default and marks the whole row, so callers read first and ask
 * Failed() afterwards. That mark stays until Reset, which is why the tests use a new row for each
 * bad field or put the failing read last.
 */
#include "game/data/table_row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "game/data/e_shop_item_type.h"

namespace game {
namespace {

// Nothing is loaded from this path here; it shows up at the front of the error texts.
constexpr std::string_view kRowTablePath = "DataTable/Row_Data_Tbl";

// Reads column 0 of a one-field row with `read`; nothing when the row failed.
template <typename T>
std::optional<T> ReadField(std::string_view field, const std::function<T(TableRow&)>& read) {
    TableRow row(kRowTablePath, 0, field);
    T value = read(row);
    // Tells a real 0 or false from the default of a failed read: "0" gives 0, "abc" gives nothing.
    if (row.Failed()) return std::nullopt;
    return value;
}

TEST(TableRowTest, IntegerKinds) {
    // The std::function type is spelled out because ReadField deduces T from it, which it could
    // not do from a bare lambda.
    const std::function<std::int32_t(TableRow&)> readInt = [](TableRow& r) { return r.Int(0); };
    const struct {
        const char* field;
        std::optional<std::int32_t> value;
    } ints[] = {
        {"42", 42}, {" 42 \r", 42}, {"+7", 7}, {"-3", -3}, {"2147483647", 2147483647},
        {"2147483648", std::nullopt}, {"12.5", std::nullopt}, {"1e3", std::nullopt}, {"", std::nullopt},
        {"abc", std::nullopt}, {"+-1", std::nullopt}, {"0x10", std::nullopt}, {"4 2", std::nullopt},
    };
    for (const auto& c : ints) EXPECT_EQ(ReadField(c.field, readInt), c.value) << c.field;

    const std::function<std::int64_t(TableRow&)> readLong = [](TableRow& r) { return r.Long(0); };
    EXPECT_EQ(ReadField(" 9223372036854775807", readLong), INT64_MAX);
    EXPECT_EQ(ReadField("9223372036854775808", readLong), std::nullopt);
    EXPECT_EQ(ReadField("-5000000000", readLong), -5000000000LL);

    // The text must still be an int: "3" becomes 3.0f, but "3.0" fails although its value is
    // whole.
    const std::function<float(TableRow&)> readIntAsFloat = [](TableRow& r) { return r.IntAsFloat(0); };
    EXPECT_EQ(ReadField("3", readIntAsFloat), 3.0f);
    EXPECT_EQ(ReadField("12.5", readIntAsFloat), std::nullopt);
    EXPECT_EQ(ReadField("3.0", readIntAsFloat), std::nullopt);

    // The field is read as an int and compared with 1, so "2" is a valid false while "yes" fails
    // the row.
    const std::function<bool(TableRow&)> readFlag = [](TableRow& r) { return r.Flag(0); };
    EXPECT_EQ(ReadField("1", readFlag), true);
    EXPECT_EQ(ReadField(" 1\r", readFlag), true);
    EXPECT_EQ(ReadField("0", readFlag), false);
    EXPECT_EQ(ReadField("2", readFlag), false);
    EXPECT_EQ(ReadField("yes", readFlag), std::nullopt);
}

TEST(TableRowTest, FloatKind) {
    const std::function<float(TableRow&)> readFloat = [](TableRow& r) { return r.Float(0); };
    // The accepted values have exact binary forms, so plain equality is enough. 3.4e39 is about
    // ten times the largest float and fails instead of turning into infinity.
    const struct {
        const char* field;
        std::optional<float> value;
    } floats[] = {
        {"2.5", 2.5f}, {" -0.25 \r", -0.25f}, {"+1.5", 1.5f}, {"1e3", 1000.0f}, {".5", 0.5f}, {"5.", 5.0f},
        {"3", 3.0f}, {"", std::nullopt}, {"abc", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"3.4e39", std::nullopt}, {"1.5f", std::nullopt}, {"0x1p3", std::nullopt},
    };
    for (const auto& c : floats) EXPECT_EQ(ReadField(c.field, readFloat), c.value) << c.field;
}

TEST(TableRowTest, TextAndEnumAreTrimmed) {
    TableRow row(kRowTablePath, 0, "  two words \t\r, Gem ,3,gem");
    EXPECT_EQ(row.Text(0), "two words");
    // An enum field may hold the member's name or its number: " Gem " and "3" give the same
    // member. Names are case sensitive, so "gem" fails below.
    EXPECT_EQ(row.Enum<eShopItemType>(1), eShopItemType::Gem);
    EXPECT_EQ(row.Enum<eShopItemType>(2), eShopItemType::Gem);
    EXPECT_FALSE(row.Failed());
    row.Enum<eShopItemType>(3);
    ASSERT_TRUE(row.Failed());
    EXPECT_NE(row.Error().find("column 3: 'gem' is no member of eShopItemType"), std::string::npos) << row.Error();
}

TEST(TableRowTest, TheFirstFaultIsKeptAndLaterReadsGiveDefaults) {
    TableRow row(kRowTablePath, 4, "7,x,y");
    EXPECT_EQ(row.Int(0), 7);
    EXPECT_EQ(row.Int(1), 0);
    // Column 2 holds "y", yet the read gives an empty text because column 1 already failed the
    // row.
    EXPECT_EQ(row.Text(2), "");
    EXPECT_EQ(row.Int(9), 0);
    EXPECT_EQ(row.Error(), "DataTable/Row_Data_Tbl: row 4 (line 6), column 1: 'x' is not an int");
}

TEST(TableRowTest, MissingColumnsAndDuplicateKeysFailTheRow) {
    TableRow shortRow(kRowTablePath, 0, "1,2");
    shortRow.Int(2);
    EXPECT_NE(shortRow.Error().find("column 2: missing (the row has 2 fields)"), std::string::npos);

    DataDictionary<int, int> data;
    TableRow first(kRowTablePath, 0, "5");
    first.AddTo(data, 0, 5, 50);
    TableRow second(kRowTablePath, 1, "5");
    // The key 5 is taken, so the row fails and the stored 50 is not overwritten by 60. The column
    // argument, 0, serves to name the place in the message.
    second.AddTo(data, 0, 5, 60);
    EXPECT_FALSE(first.Failed());
    ASSERT_TRUE(second.Failed());
    EXPECT_NE(second.Error().find("column 0: duplicate key 5"), std::string::npos);
    EXPECT_EQ(*data.Find(5), 50);

    // A row that already failed adds nothing.
    TableRow bad(kRowTablePath, 2, "x");
    bad.Int(0);
    bad.AddTo(data, 0, 6, 70);
    EXPECT_FALSE(data.Contains(6));
}

TEST(TableRowTest, ResetStartsAFreshRow) {
    TableRow row(kRowTablePath, 0, "x");
    row.Int(0);
    // Reset replaces the position and the fields and drops the earlier fault; otherwise Int(1)
    // would give 0 here, not 9.
    row.Reset(1, "8,9");
    EXPECT_FALSE(row.Failed());
    EXPECT_EQ(row.Position(), 1);
    EXPECT_EQ(row.Int(1), 9);
}

} // namespace
} // namespace game
