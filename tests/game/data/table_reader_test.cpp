#include "game/data/table_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/game/data/data_fixture.h"

namespace game {
namespace {

constexpr std::string_view Path = "DataTable/Sample_Data_Tbl";

struct Read {
    engine::Status status;
    // No sample has this count, so a 2 or -3 seen in a test was written by the read.
    int baseCnt = -99;
    std::vector<std::pair<std::string, int>> rows;  // (text of column 0, int of column 1)
};

Read ReadSample(std::string text) {
    engine::TextAssets::Put(Path, std::move(text));
    Read read;
    read.status = ReadTableRows(Path, read.baseCnt, [&read](TableRow& row) {
        std::string name = row.Text(0);
        const int value = row.Int(1);
        // A failed Int gives 0, so without this check the line "b,x" would leave a false row (b,
        // 0).
        if (!row.Failed()) read.rows.emplace_back(std::move(name), value);
    });
    return read;
}

using TableReaderTest = test::DataTest;

TEST_F(TableReaderTest, LineEndingsAndTrailingLineFeedDoNotChangeTheRecords) {
    const std::vector<std::pair<std::string, int>> expected{{"a", 1}, {"b b", 2}};
    for (const char* text : {"2\na,1\nb b,2", "2\na,1\nb b,2\n", "2\r\na,1\r\nb b,2\r\n", " 2 \n a ,1\nb b\t, 2 \r\n"}) {
        Read read = ReadSample(text);
        ASSERT_TRUE(read.status) << read.status.Message();
        EXPECT_EQ(read.baseCnt, 2);
        EXPECT_EQ(read.rows, expected) << text;
    }
}

TEST_F(TableReaderTest, LinesAfterTheCountedRowsAreIgnored) {
    Read read = ReadSample("1\na,1\nb,2\nnot,a,row,at,all\n\n");
    ASSERT_TRUE(read.status) << read.status.Message();
    EXPECT_EQ(read.rows, (std::vector<std::pair<std::string, int>>{{"a", 1}}));
}

TEST_F(TableReaderTest, ZeroOrNegativeCountReadsNoRow) {
    for (const char* text : {"0\na,1\n", "-3\na,1\n", "0"}) {
        Read read = ReadSample(text);
        ASSERT_TRUE(read.status) << text;
        EXPECT_TRUE(read.rows.empty()) << text;
    }
    EXPECT_EQ(ReadSample("-3\n").baseCnt, -3);
}

TEST_F(TableReaderTest, AByteOrderMarkBeforeTheCountIsSkipped) {
    // The literal is split because a hex escape takes in the hex digits after it: \xBF1 would be
    // one character out of range.
    Read read = ReadSample("\xEF\xBB\xBF" "1\na,1\n");
    ASSERT_TRUE(read.status) << read.status.Message();
    EXPECT_EQ(read.rows.size(), 1u);
}

TEST_F(TableReaderTest, MalformedAssetsStopTheReadWithTheirPlace) {
    const struct {
        const char* text;
        const char* place;  // what the message must name besides the asset
    } cases[] = {
        {"", "line 1"},
        {"two\na,1\n", "line 1"},
        {"2.0\na,1\nb,2\n", "line 1"},
        {"3\na,1\nb,2", "row 2 (line 4), missing"},
        {"3\na,1\nb,2\n", "row 2 (line 4), column 1: missing"},
        {"2\na,1\nb,x\n", "row 1 (line 3), column 1: 'x' is not an int"},
        {"2\na,1\n\nb,2\n", "row 1 (line 3), column 1: missing"},
    };
    for (const auto& c : cases) {
        errors.clear();
        Read read = ReadSample(c.text);
        ASSERT_FALSE(read.status) << c.text;
        EXPECT_NE(read.status.Message().find(Path), std::string::npos) << read.status.Message();
        EXPECT_NE(read.status.Message().find(c.place), std::string::npos) << read.status.Message();
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_NE(errors[0].find(read.status.Message()), std::string::npos) << errors[0];
    }
}

TEST_F(TableReaderTest, MissingOrBinaryAssetsAreErrors) {
    int baseCnt = 0;
    engine::Status missing = ReadTableRows("DataTable/Nothing_Data_Tbl", baseCnt, [](TableRow&) {});
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Message().find("DataTable/Nothing_Data_Tbl: asset not found"), std::string::npos);
    // The length 6 takes in the written \0 and the literal's own terminator. Without a length the
    // string would end before the first null.
    EXPECT_FALSE(ReadSample(std::string("1\na,\0", 6)).status);
}

TEST_F(TableReaderTest, RowsBeforeTheFailingRowWereHandedOut) {
    Read read = ReadSample("3\na,1\nb,2\nc,oops\n");
    EXPECT_FALSE(read.status);
    EXPECT_EQ(read.rows.size(), 2u);
}

TEST_F(TableReaderTest, ReadOnceReadsUntilAReadSucceeds) {
    bool alreadyRead = false;
    int calls = 0;
    auto failing = [&calls] { ++calls; return engine::Status::Fail("broken"); };
    auto working = [&calls] { ++calls; return engine::Status::Ok(); };
    EXPECT_FALSE(ReadOnce(alreadyRead, failing));
    EXPECT_FALSE(alreadyRead);
    EXPECT_TRUE(ReadOnce(alreadyRead, working));
    // The flag is set by now, so failing is not called: the result is success and calls stays at
    // 2.
    EXPECT_TRUE(ReadOnce(alreadyRead, failing));
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace game
