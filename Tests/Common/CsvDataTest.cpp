/*
 * Pins down how a CSV table is read, searched, changed and written, and how the text helpers treat
 * odd input. The first test goes through a real file in the sandbox, while the others build their
 * tables from lines, of which the first names the columns.
 */
#include "Common/CsvData.h"

#include "Common/Common.h"
#include "Tests/Support/Sandbox.h"

using namespace testing;
namespace Common = Brisel::Common;

using TableFile = SandboxTest;

TEST_F(TableFile, KeepsEmptyCellsSpacesAndLineEndsThroughASave) {
    // In the file the line break inside a cell is a backslash and an n; the table turns it into a
    // real one.
    writeFile("T.csv", "id,text,list\r\n1,two\\nlines ,2001||1005\r\n2,,\r\n");
    const auto table = CsvData::create("T.csv");
    EXPECT_EQ(table->getCount(), 2);
    EXPECT_EQ(table->getValue("1", "text"), "two\nlines ");
    EXPECT_THAT(CsvData::getNestData(table->getValue("1", "list")), ElementsAre("2001", "", "1005"));

    table->setValue("2", "text", "鯨\n");
    ASSERT_TRUE(table->save());
    // Saving writes the break back as two characters, ends lines with a bare line feed and puts
    // none after the last row.
    EXPECT_EQ(readFile("T.csv"), "id,text,list\n1,two\\nlines ,2001||1005\n2,鯨\\n,");
}

TEST_F(TableFile, FindsAndRemovesRowsByAnyColumn) {
    CsvData table("T.csv", {"id,kind", "a,1", "b,2", "c,1"});
    EXPECT_THAT(table.getValues("kind", 1),
                ElementsAre(Contains(Pair("id", "a")), Contains(Pair("id", "c"))));
    table.removeValue("kind", 1);
    table.addValue({"d", "3"});
    EXPECT_THAT(table.getValues("id"), ElementsAre("b", "d"));
    // With a single argument the row is found by its id.
    table.removeValue("d");
    EXPECT_THAT(table.getLastValue(), Contains(Pair("id", "b")));
}

TEST_F(TableFile, AnswersMissesAndShortRowsWithEmptyValues) {
    EXPECT_EQ(CsvData::create("Missing.csv")->getCount(), 0);

    CsvData table("T.csv", {"id,a,b", "1"});
    EXPECT_EQ(table.getValue("1", "b"), "");
    EXPECT_THAT(table.getByID("2"), IsEmpty());
    // Row 1 has no cell for a or b, so writing b must also fill a with an empty one: "1,,x".
    table.setValue("1", "b", "x");
    // An unknown id and an unknown column change nothing and are only reported.
    table.setValue("2", "b", "y");
    table.setValue("1", "c", "z");
    EXPECT_EQ(table.toFileBytes(), "id,a,b\n1,,x");
    EXPECT_THAT(takeErrors(),
                IsSupersetOf({"Assert failed: not found ID =2", "Assert failed: key is not found"}));
}

TEST(TextHelpers, HandleTheirEdges) {
    EXPECT_THAT(Common::splitString("", ","), ElementsAre(""));
    EXPECT_EQ(Common::joinStrings({}, ","), "");
    // Replaced text is not searched again, or this would never end.
    EXPECT_EQ(Common::replaceString("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Common::stoi(" 12abc"), 12);
    EXPECT_EQ(Common::to_string(1.0f) + " " + Common::to_string(16.5f), "1 16.5");
    // Rounds to tens, with 15 going up.
    EXPECT_THAT((std::array{Common::round(14), Common::round(15), Common::round(-14)}),
                ElementsAre(10, 20, -10));
}
