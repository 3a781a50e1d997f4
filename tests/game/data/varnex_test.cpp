/*
 * Loads JSON tables through ExcelTableLoader and through single table objects, and checks the
 * records and the logged errors. Keyed tables are looked up by Id with Record and IsExist, while
 * lists are read in order with ToArray. The loader tests use the shipped samples, and the other
 * tests put their own JSON under "ExcelJsons/" and load it by the name after that prefix. A load
 * can report failure and still keep its good records, so several tests check the status and the
 * contents separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/varnex/excel_table_loader.h"
#include "tests/game/data/data_fixture.h"

namespace Varnex {
namespace {

using engine::TextAssets;

class VarnexTest : public game::test::DataTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so that ClearPut also drops any text put during it.
        DataTest::SetUp();
        TextAssets::ClearPut();  // the sample tables come from the shipped files
    }
};

TEST_F(VarnexTest, TheShippedSampleTablesLoad) {
    ExcelTableLoader loader;
    TableExample1* table1 = loader.GetTableExample1();
    ASSERT_NE(table1, nullptr);
    EXPECT_EQ(table1->Name, "TableExample1");
    EXPECT_EQ(table1->GetKeyList(), (std::vector<int>{1, 2, 3}));
    ASSERT_NE(table1->Record(2), nullptr);
    EXPECT_EQ(table1->Record(2)->Name, "Iron Sword");
    EXPECT_EQ(table1->Record(2)->Value, 25);

    TableExample2* table2 = loader.GetTableExample2();
    ASSERT_NE(table2, nullptr);
    // The value does not fit a 32-bit int, so this fails if NeedExp is ever narrowed.
    EXPECT_EQ(table2->Record(4)->NeedExp, 3000000000LL);
    EXPECT_FLOAT_EQ(table2->Record(3)->Reward, 3.25f);

    TableExample3* table3 = loader.GetTableExample3();
    ASSERT_NE(table3, nullptr);
    EXPECT_EQ(table3->Record(100)->Values, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(table3->Record(200)->Enabled);

    ASSERT_NE(loader.GetListExample1(), nullptr);
    const std::vector<ListExample1Record> scores = loader.GetListExample1()->ToArray();
    ASSERT_EQ(scores.size(), 3u);
    EXPECT_EQ(scores[0].Name, "Aria");
    EXPECT_EQ(scores[2].Score, 1430);
    ASSERT_NE(loader.GetListExample2(), nullptr);
    EXPECT_EQ(loader.GetListExample2()->ToArray()[1].Monster, "Bat");
    ASSERT_NE(loader.GetListExample3(), nullptr);
    EXPECT_FLOAT_EQ(loader.GetListExample3()->ToArray()[2].Weight, 0.05f);
    // The streamed part is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(VarnexTest, LoaderCachesEachTableUntilClear) {
    ExcelTableLoader loader;
    TableExample1* first = loader.GetTableExample1();
    EXPECT_EQ(loader.GetTableExample1(), first);
    TextAssets::Put("ExcelJsons/TableExample1", R"([{"Id": 9, "Name": "Put", "Value": 1}])");
    // The text put above is not seen yet, because the loader still hands out the table it read
    // first. Clear() makes the next call load again, and then Id 9 is there.
    EXPECT_FALSE(loader.GetTableExample1()->IsExist(9));
    loader.Clear();
    EXPECT_TRUE(loader.GetTableExample1()->IsExist(9));
}

TEST_F(VarnexTest, DuplicateKeysKeepTheFirstRecordAndAreLogged) {
    TextAssets::Put("ExcelJsons/TableExample1",
                    R"([{"Id": 1, "Name": "first", "Value": 1}, {"Id": 1, "Name": "second", "Value": 2},
                        {"Id": 2, "Name": "third", "Value": 3}])");
    TableExample1 table;
    engine::Status loaded = table.Load("TableExample1");
    // The load counts as failed although the table is usable: the first record keeps key 1, and
    // the record after the duplicate is still read.
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.Message(), "[TableExample1|1]record has duplicated key");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[TableExample1|1]record has duplicated key");
    EXPECT_EQ(table.Record(1)->Name, "first");
    EXPECT_EQ(table.Record(2)->Name, "third");
}

TEST_F(VarnexTest, MissingAndBrokenAssetsAreLoggedWithTheTableName) {
    TableExample2 missing;
    EXPECT_FALSE(missing.Load("NoSuchTable"));
    // The name is set even when the load fails, so the message can carry it.
    EXPECT_EQ(missing.Name, "NoSuchTable");
    ListExample1 missingList;
    EXPECT_FALSE(missingList.Load("NoSuchList"));
    ASSERT_EQ(errors.size(), 2u);
    // Keyed tables log "[table|key]", with 0 where no record is concerned. Lists have no key and
    // log the name alone.
    EXPECT_EQ(errors[0], "[NoSuchTable|0]not found json data");
    EXPECT_EQ(errors[1], "[NoSuchList]not found json data");

    // Emptied so that the comparison below sees just the next two messages. The first text is cut
    // off inside the array; the second is valid JSON but an object where an array is needed.
    errors.clear();
    TextAssets::Put("ExcelJsons/Broken", "[{\"Id\": 1,");
    TableExample1 broken;
    EXPECT_FALSE(broken.Load("Broken"));
    TextAssets::Put("ExcelJsons/NotAnArray", R"({"Id": 1})");
    ListExample3 notArray;
    EXPECT_FALSE(notArray.Load("NotAnArray"));
    EXPECT_EQ(errors, (std::vector<std::string>{"[Broken|0]invalid json data", "[NotAnArray]invalid json data"}));
}

TEST_F(VarnexTest, RecordsWithWrongFieldsAreSkippedAndLogged) {
    TextAssets::Put("ExcelJsons/Mixed",
                    R"([{"Id": 1, "Name": "ok", "Value": 1}, {"Id": 2, "Name": 5, "Value": 1}, 7,
                        {"Id": 3, "Name": "ok too", "Value": 3}])");
    TableExample1 table;
    EXPECT_FALSE(table.Load("Mixed"));
    EXPECT_EQ(table.GetKeyList(), (std::vector<int>{1, 3}));
    ASSERT_EQ(errors.size(), 2u);
    // rfind with position 0 tests for a prefix, which leaves the rest of the message free. The key
    // 2 was readable although Name has the wrong type, while the bare 7 has no key and is logged
    // as 0.
    EXPECT_EQ(errors[0].rfind("[Mixed|2]invalid record", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1], "[Mixed|0]record is not an object");

    TextAssets::Put("ExcelJsons/MixedList", R"([{"Text": "a", "Weight": 1}, {"Text": "b"}])");
    ListExample3 list;
    EXPECT_FALSE(list.Load("MixedList"));
    // The second record lacks Weight and is dropped, so one of the two is left.
    EXPECT_EQ(list.ToArray().size(), 1u);
}

TEST_F(VarnexTest, LookupsOfAbsentKeysAreLoggedNullsAndEnumerationFollowsTheKeys) {
    ExcelTableLoader loader;
    TableExample1* table = loader.GetTableExample1();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->IsExist(7));
    EXPECT_EQ(table->Record(7), nullptr);
    // Two lookups of key 7 gave one message: IsExist asks silently, Record logs the miss. Code
    // that expects absent keys should ask IsExist first.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[TableExample1|7]not found record");

    std::vector<std::string> names;
    for (const TableExample1Record* record : table->EnumerableValues()) names.push_back(record->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Wooden Sword", "Iron Sword", "Magic Staff"}));

    ExcelTableBase base;
    // The base class accepts any name, reads nothing and leaves Name empty, so success here does
    // not mean that an asset exists.
    EXPECT_TRUE(base.Load("Anything"));
    EXPECT_EQ(base.Name, "");
}

} // namespace
} // namespace Varnex
