#include "config/tables/table_file.h"

#include "platform/testkit/exception_message.h"
#include "platform/testkit/temp_folder.h"
#include "platform/xml/xml_document.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const TTable_File Shape{"Things", "SW_VERSION = 1.001", {{"Enable", "Y"}, {"Name", ""}, {"Swap", "N"}}, 3, 1};

class TableFile : public ::testing::Test {
protected:
    QString read() const {
        QFile f(folder.file("t.xml"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    TempFolder folder;
    QString file = folder.file("t.xml");
    TXMLDocument xml{nullptr};
};

TEST_F(TableFile, WritesTheRootTheVersionCommentAndOneRowPerTableRow) {
    Write_Table_File(xml, file, Shape, {{"Y", "A & B", ""}, {"N", "x", "Y"}});
    EXPECT_EQ(read(),
              "<Things><row Enable=\"Y\" Name=\"A &amp; B\" Swap=\"\"/><row Enable=\"N\" Name=\"x\" Swap=\"Y\"/>"
              "</Things><!--SW_VERSION = 1.001-->");
    EXPECT_FALSE(xml.Active());
}

TEST_F(TableFile, ReadsBackEveryTextExactly) {
    const TTable_Rows rows{{"Y", "  two blanks  ", "N"}, {"N", "-----BEGIN-----\nAB\r\n\tCD\n-----END-----", ""}};
    Write_Table_File(xml, file, Shape, rows);
    EXPECT_EQ(Read_Table_File(xml, file, Shape), rows);
}

// Every row is read, also beyond the table's size: the window decides what to do with them.
TEST_F(TableFile, MissingAttributesTakeTheirDefaultsAndOnlyElementsBelowTheFirstElementAreRows) {
    folder.write("t.xml",
                 "<?xml version=\"1.0\"?><!--head--><Things><row Name=\"a\"/><!--note--><row Enable=\"N\" "
                 "Other=\"1\"/>text<row/><row/><Other><row Name=\"never\"/></Other></Things>");
    EXPECT_EQ(Read_Table_File(xml, file, Shape),
              TTable_Rows({{"Y", "a", "N"}, {"N", "", "N"}, {"Y", "", "N"}, {"Y", "", "N"}}));
    EXPECT_FALSE(xml.Active());
}

// A default may follow the cells read before it in the row.
TEST_F(TableFile, ARowDefaultSeesTheCellsReadBeforeIt) {
    const TTable_File shape{"Things", "SW_VERSION = 1.001",
                            {{"Timer", "N"}, {"Time", "", [](const QStringList& earlier) {
                                  return earlier.value(0) == "Y" ? QString("0") : QString();
                              }}}, 10, 0};
    folder.write("t.xml", "<Things><row Timer=\"Y\"/><row/><row Timer=\"Y\" Time=\"\"/></Things>");
    EXPECT_EQ(Read_Table_File(xml, file, shape), TTable_Rows({{"Y", "0"}, {"N", ""}, {"Y", ""}}));
}

TEST_F(TableFile, AKeyGapIsAnEmptyKeyBeforeAFilledOne) {
    const struct {
        QStringList keys;
        int gap;
    } cases[] = {
        {{}, -1}, {{"a", "b"}, -1}, {{"a", "", " "}, -1}, {{"a", " ", "c"}, 1}, {{"", "", "c", "", "e"}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(First_Key_Gap(c.keys), c.gap) << c.keys.join('|').toStdString();
}

TEST_F(TableFile, ADamagedFileRaisesAndAFailedWriteKeepsTheOldFile) {
    folder.write("t.xml", "<Things><row Name=\"a\"></Things>");
    EXPECT_FALSE(messageOf([&] { Read_Table_File(xml, file, Shape); }).isEmpty());
    EXPECT_FALSE(xml.Active());
    // Not well-formed, though a parser could guess what it says: refused the same way.
    const struct {
        const char* text;
        const char* fault;
    } guessable[] = {
        {"<Things><row Name=\"a\" Name=\"b\"/></Things>", "Attribute \"Name\" given twice at line 1, column 23"},
        {"<Things><row Name=\"a&nbsp;b\"/></Things>", "Undefined entity \"&nbsp;\" at line 1, column 21"},
        {"<Things><row/></Things><Things/>", "A second root element at line 1, column 24"},
    };
    for (const auto& c : guessable) {
        folder.write("t.xml", c.text);
        EXPECT_EQ(messageOf([&] { Read_Table_File(xml, file, Shape); }), file + ": " + c.fault);
        EXPECT_FALSE(xml.Active());
    }

    Write_Table_File(xml, file, Shape, {{"Y", "kept", "N"}});
    const QString before = read();
    EXPECT_FALSE(messageOf([&] { Write_Table_File(xml, folder.file("missing/t.xml"), Shape, {}); }).isEmpty());
    EXPECT_EQ(read(), before);
}

const TTable_Groups_File Groups{"Both",
                                "SW_VERSION = 1.000",
                                {{"First", {{"Name", Required}, {"Swap", "N"}}}, {"Second", {{"Type", ""}}}}};

TEST_F(TableFile, GroupsAreWrittenInTheirOrderAndReadBack) {
    const std::vector<TTable_Rows> rows{{{"a", "Y"}, {" b ", ""}}, {}};
    Write_Table_Groups(xml, file, Groups, rows);
    EXPECT_EQ(read(),
              "<Both><First><row Name=\"a\" Swap=\"Y\"/><row Name=\" b \" Swap=\"\"/></First><Second/></Both>"
              "<!--SW_VERSION = 1.000-->");
    const TTable_Groups_Read back = Read_Table_Groups(xml, file, Groups);
    EXPECT_EQ(back.Rows, rows);
    EXPECT_TRUE(back.Error.isEmpty());
    EXPECT_FALSE(xml.Active());
}

// The first element of a group's name is its table, wherever it stands among other elements;
// a later one of the same name, like every element of no table, is named in document order.
TEST_F(TableFile, OnlyTheFirstElementOfAGroupIsItsTable) {
    folder.write("t.xml", "<Both><x/><Second><row Type=\"s\"/></Second><First><row Name=\"a\"/></First>"
                          "<First><row Name=\"b\"/></First>note<Second/><y/></Both>");
    const TTable_Groups_Read read = Read_Table_Groups(xml, file, Groups);
    EXPECT_EQ(read.Rows, std::vector<TTable_Rows>({{{"a", "N"}}, {{"s"}}}));
    EXPECT_TRUE(read.Error.isEmpty());
    EXPECT_EQ(read.Leftovers.List(), "\n- element <x> inside <Both>\n- a second <First> element"
                                     "\n- text inside <Both>\n- a second <Second> element\n- element <y> inside <Both>");
}

// A row without a required attribute ends the reading: the rows before it stay, the error
// says which attribute and row; a missing group has no rows and is named.
TEST_F(TableFile, AMissingRequiredAttributeStopsTheReadingAtItsRow) {
    folder.write("t.xml", "<Both><First><row Name=\"a\"/><row Swap=\"Y\"/><row Name=\"c\"/></First>"
                          "<Second><row Type=\"t\"/></Second></Both>");
    const TTable_Groups_Read read = Read_Table_Groups(xml, file, Groups);
    EXPECT_EQ(read.Rows, std::vector<TTable_Rows>({{{"a", "N"}}, {}}));
    EXPECT_EQ(read.Error, "Attribute \"Name\" is missing in row 2 of " + file + ".");

    // A group of another name is no group: its table reads empty, and the reader says so.
    folder.write("t.xml", "<Both><Frist><row Name=\"a\"/></Frist><Second><row/></Second></Both>");
    const TTable_Groups_Read misnamed = Read_Table_Groups(xml, file, Groups);
    EXPECT_EQ(misnamed.Rows, std::vector<TTable_Rows>({{}, {{""}}}));
    EXPECT_EQ(misnamed.Error, "Group \"First\" is missing in " + file + ".");
}

// Line breaks and indentation of a hand-edited file are no content: an empty table, an empty
// group or a row laid out over lines holds nothing a save would drop; text is still named.
TEST_F(TableFile, LayoutBetweenElementsIsNoLeftover) {
    const char* laidOut[] = {"<Things>\n</Things>", "<Things>\n\t \r\n</Things>\n<!--SW_VERSION = 1.001-->\n",
                             "<Things>\n  <row Name=\"a\">\n  </row>\n</Things>"};
    for (const char* text : laidOut) {
        SCOPED_TRACE(text);
        folder.write("t.xml", text);
        TLeftovers leftovers;
        Read_Table_File(xml, file, Shape, &leftovers);
        EXPECT_TRUE(leftovers.Empty()) << leftovers.List().toStdString();
    }
    folder.write("t.xml", "<Both>\n  <First>\n  </First>\n  <Second>\n  </Second>\n</Both>");
    EXPECT_TRUE(Read_Table_Groups(xml, file, Groups).Leftovers.Empty());

    folder.write("t.xml", "<Things><row Name=\"a\"> x </row>\n</Things>");
    TLeftovers leftovers;
    Read_Table_File(xml, file, Shape, &leftovers);
    EXPECT_EQ(leftovers.List(), "\n- content inside row 1");
    folder.write("t.xml", "<Things>\n  note\n</Things>");
    TLeftovers text;
    Read_Table_File(xml, file, Shape, &text);
    EXPECT_EQ(text.List(), "\n- text inside <Things>");
}

// A file holding thousands of things the window does not show: each distinct one counts once,
// in the order found, whether it comes again in the same row, in another row or in another
// group; the warning lists the first ten and counts the rest.
TEST_F(TableFile, ManyLeftoversAreListedAndCountedOnceEach) {
    constexpr int Rows = 3000;
    QString text = "<Things>";
    for (int r = 1; r <= Rows; ++r)
        text += QString("<row Name=\"n%1\" a%1=\"1\" b=\"2\"><x/><y/>t</row><note/>").arg(r);
    text += "extra</Things>";
    folder.write("t.xml", text.toUtf8());
    TLeftovers leftovers;
    Read_Table_File(xml, file, Shape, &leftovers);
    // Per row its own attribute, the shared one and its content (once for three children);
    // <note/> and the root's text once in all.
    EXPECT_EQ(leftovers.List(), "\n- attribute \"a1\" in row 1\n- attribute \"b\" in row 1\n- content inside row 1"
                                "\n- element <note> inside <Things>\n- attribute \"a2\" in row 2\n- attribute \"b\" in row 2"
                                "\n- content inside row 2\n- attribute \"a3\" in row 3\n- attribute \"b\" in row 3"
                                "\n- content inside row 3\n- and " + QString::number(3 * Rows + 2 - 10) + " more");
    EXPECT_EQ(leftovers.Report("t.xml"), "t.xml holds what this window does not show, and saving would drop it:" +
                                             leftovers.List());

    // The same text from two groups is one thing.
    QString both = "<Both>";
    for (const auto& [group, key] : {std::pair{"First", "Name"}, std::pair{"Second", "Type"}}) {
        both += QString("<%1>").arg(group);
        for (int r = 1; r <= Rows; ++r) both += QString("<row %1=\"k\" c%2=\"\"/>").arg(key).arg(r);
        both += QString("</%1>").arg(group);
    }
    folder.write("t.xml", (both + "</Both>").toUtf8());
    const QString list = Read_Table_Groups(xml, file, Groups).Leftovers.List();
    EXPECT_TRUE(list.startsWith("\n- attribute \"c1\" in row 1\n- attribute \"c2\" in row 2")) << list.toStdString();
    EXPECT_TRUE(list.endsWith("\n- and " + QString::number(Rows - 10) + " more")) << list.toStdString();
}

}  // namespace
