/*
 * Tests the writers of Bank2 parameter records. The ParamTest fixture turns one Param element into
 * a record through Set_Prm_Ref_Value and returns the record's bytes. A separate test builds a
 * whole device through Build_Prm_Records and reads the result back from the global Prm_Tables. The
 * cases cover placement and width, hexadecimal forms, bit fields, fallback to the default value,
 * cutting at the record's end, offsets outside the record, and constant record data.
 */
#include "config/banks/bank2_devices.h"

#include "platform/core/exception.h"
#include "platform/system/regional.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// One parameter element of the network file, with the attributes the network window writes.
class ParamTest : public ::testing::Test {
protected:
    // Builds one Param element from the arguments and reads it as the network reader would. It
    // then writes that parameter into a record whose length is Data's size and hands back the
    // changed bytes, so each case sees only the bytes it touched.
    QByteArray apply(const QString& Type, const QString& Value, int64_t ByteOffset, QByteArray Data, int BitOffset = 0,
                     int BitLength = 0, const QString& Default = QString()) {
        // The first arg call fills %1 to %3 with the three strings. Each later call fills the
        // lowest marker left, so the offset goes into %4 as a 64-bit number and can reach the
        // int64 limit.
        doc.LoadFromXML(QString("<Param Name=\"P\" DataType=\"%1\" Value=\"%2\" DefaultValue=\"%3\" ByteOffset=\"%4\" "
                                "BitOffset=\"%5\" BitLength=\"%6\"/>")
                            .arg(Type, Value, Default)
                            .arg(qint64(ByteOffset))
                            .arg(BitOffset)
                            .arg(BitLength));
        TData_Prm_Description record;
        // Len must be taken before Data is moved into the record; after the move Data can no
        // longer be relied on for its size.
        record.Len = uint32_t(Data.size());
        record.Data = std::move(Data);
        Set_Prm_Ref_Value(TNetwork_Param_Record::Read(doc.DocumentElement()), record);
        return record.Data;
    }
    TXMLDocument doc{nullptr};
};

// Each row writes into four zero bytes. Unsigned16 "513" is 0x0201, stored as 02 01 with the last
// two bytes untouched. Unsigned32 16909060 at offset 2 has room only for its first two bytes, 01
// 02; the rest is dropped without error.
TEST_F(ParamTest, ValuesAreStoredBigEndianInTheirTypesWidth) {
    struct Case {
        const char* Type;
        const char* Value;
        int64_t Offset;
        QByteArray Expected;
    };
    const Case cases[] = {
        {"Unsigned16", "513", 0, QByteArray::fromHex("02010000")},
        {"Integer8", "-1", 1, QByteArray::fromHex("00ff0000")},
        {"Unsigned32", "16909060", 0, QByteArray::fromHex("01020304")},
        {"Integer16", "-2", 2, QByteArray::fromHex("0000fffe")},
        {"Float32", "1", 0, QByteArray::fromHex("3f800000")},
        {"Unsigned8", "x", 0, QByteArray(4, '\0')},  // not a number: nothing written
        {"Date", "5", 0, QByteArray(4, '\0')},       // a type the master does not fill
        {"OctetString", "7, 300, y, 8", 1, QByteArray::fromHex("00070800")},
        {"VisibleString", "ab", 1, QByteArray::fromHex("00616200")},
        // Cut at the record's end, never beyond it.
        {"Unsigned32", "16909060", 2, QByteArray::fromHex("00000102")},
        {"Integer64", "1", 0, QByteArray::fromHex("00000000")},
        {"VisibleString", "abcdef", 2, QByteArray::fromHex("00006162")},
        {"OctetString", "1,2,3,4", 3, QByteArray::fromHex("00000001")},
        // Descriptions write values in hexadecimal too.
        {"Unsigned16", "0x0201", 0, QByteArray::fromHex("02010000")},
        {"Unsigned8", "$FF", 3, QByteArray::fromHex("000000ff")},
        {"Integer32", "0xFFFFFFFE", 0, QByteArray::fromHex("fffffffe")},
        {"Integer16", "-0x2", 2, QByteArray::fromHex("0000fffe")},
        {"OctetString", "0x01, 0xFF,2, 0x100", 1, QByteArray::fromHex("0001ff02")},
        {"Unsigned8", "0x", 0, QByteArray(4, '\0')},
    };
    // The type and value are streamed into the failure message so a failing row can be told apart
    // from the others.
    for (const Case& c : cases)
        EXPECT_EQ(apply(c.Type, c.Value, c.Offset, QByteArray(4, '\0')).toHex(), c.Expected.toHex())
            << c.Type << " " << c.Value;
}

// FormatSettings is global. A failing EXPECT_EQ does not return, so the restore below always runs
// and later tests see the separator they had. "1,5" read with a comma separator is 1.5, stored as
// an 8-byte big-endian double.
TEST_F(ParamTest, Float64UsesTheRegionalDecimalSeparator) {
    const TFormatSettings saved = FormatSettings;
    FormatSettings.DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(apply("Float64", "1,5", 0, QByteArray(8, '\0')).toHex(), QByteArray("3ff8000000000000"));
    FormatSettings = saved;
}

// Only the named bits change. 0x81 with bit 3 set gives 0x89. For the BitArea, bits 2 to 4 of 0xff
// are cleared (0xe3) and then get 2 shifted left by 2 (0x08), giving 0xeb.
TEST_F(ParamTest, BitFieldsReplaceTheirBitsAndKeepTheOthers) {
    EXPECT_EQ(apply("Bit", "1", 0, QByteArray::fromHex("81"), 3).toHex(), QByteArray("89"));
    EXPECT_EQ(apply("Bit", "0", 0, QByteArray::fromHex("ff"), 3).toHex(), QByteArray("f7"));
    EXPECT_EQ(apply("BitArea", "2", 0, QByteArray::fromHex("ff"), 2, 3).toHex(), QByteArray("eb"));
    // An empty value falls back to the default value.
    EXPECT_EQ(apply("Bit", "", 0, QByteArray::fromHex("00"), 3, 0, "1").toHex(), QByteArray("08"));
    EXPECT_EQ(apply("Bit", "0x1", 0, QByteArray::fromHex("00"), 3).toHex(), QByteArray("08"));
    // The default 0xA goes into bits 4 to 7, giving 0xa0; the same default rule stores Unsigned16
    // 0x1234 big-endian as 12 34.
    EXPECT_EQ(apply("BitArea", "", 0, QByteArray::fromHex("00"), 4, 4, "0xA").toHex(), QByteArray("a0"));
    EXPECT_EQ(apply("Unsigned16", "", 0, QByteArray(2, '\0'), 0, 0, "0x1234").toHex(), QByteArray("1234"));
}

// A value with no place in its record is refused, naming the parameter; one with no value has
// nothing to place.
TEST_F(ParamTest, AValueWhoseOffsetLiesOutsideTheRecordIsRefused) {
    // Offsets near the int64 limit check that the position test cannot wrap around when the
    // value's width is added. Offset 4 is one past the last byte and -1 is before the first.
    constexpr int64_t Huge = std::numeric_limits<int64_t>::max();
    const struct {
        const char* Type;
        int64_t Offset;
    } cases[] = {{"Bit", 4}, {"Unsigned64", Huge}, {"VisibleString", Huge - 1}, {"OctetString", -1}, {"Unsigned8", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type);
        try {
            apply(c.Type, "1", c.Offset, QByteArray(4, '\0'));
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // The message repeats the offset exactly as given, negative and huge ones included.
            EXPECT_EQ(e.Message, QStringLiteral("the parameter \"P\" lies at byte %1, outside its record of 4 bytes").arg(c.Offset));
        }
    }
    // Nothing to write, nothing refused: no value, a value that does not parse for its type,
    // octets of which no part is a byte, a type the builder never writes.
    const struct {
        const char* Type;
        const char* Value;
    } unwritten[] = {{"Unsigned8", ""},   {"Unsigned8", "x"},        {"Bit", "one"},     {"Float32", "1.2.3"},
                     {"OctetString", "y, 300"}, {"Date", "5"}, {"N2", "7"}};
    // Each value that gives nothing to write is tried past the end, before the start and at the
    // limit. No exception and unchanged bytes show that the offset is checked only once there is
    // something to write.
    for (const auto& c : unwritten)
        for (const int64_t offset : {int64_t(9), int64_t(-1), Huge}) {
            SCOPED_TRACE(std::string(c.Type) + " " + c.Value + " at " + std::to_string(offset));
            EXPECT_EQ(apply(c.Type, c.Value, offset, QByteArray(4, '\0')).toHex(), QByteArray("00000000"));
        }
}

// The constant data of a record, as description files write it, fills the bytes that no
// parameter covers.
TEST(ConstantDataTest, EachPartIsADecimalOrHexadecimalByte) {
    // Each row builds a device whose single record is 9 bytes long and holds DataConst from
    // DataByteOffset on.
    struct Case {
        const char* what;
        const char* constant;
        int64_t offset;
        QByteArray expected;
    };
    // A part that is not a byte takes no position: in "out of range" only 0xFF is kept and it
    // lands at byte 0, and in "not numbers" only 9 is kept. From offset 7, bytes 01 and 02 fill
    // the last two places and 03 is dropped.
    const Case cases[] = {
        {"decimal", "1, 2, 3", 0, QByteArray::fromHex("010203000000000000")},
        {"hexadecimal", "0x00,0x00,0x00,0x00,0x00,0x01,0xFF,0xFF,0xFF", 0, QByteArray::fromHex("0000000000" "01ffffff")},
        {"mixed forms", "1,0x02, $03,x04,0X05", 0, QByteArray::fromHex("010203040500000000")},
        {"blanks and empty parts", " 0x10 ,  7 , , 0x20 ", 0, QByteArray::fromHex("100720000000000000")},
        {"out of range", "0x100, 256, -1, -0x01, 0xFF", 0, QByteArray::fromHex("ff0000000000000000")},
        {"not numbers", "0xG1, abc, 1.5, 0x, 1 2, 9", 0, QByteArray::fromHex("090000000000000000")},
        {"from an offset, cut at the end", "0x01,0x02,0x03", 7, QByteArray::fromHex("000000000000000102")},
        {"offset at the integer's limit", "1,2,3", std::numeric_limits<int64_t>::max(), QByteArray(9, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TXMLDocument doc(nullptr);
        doc.LoadFromXML(QString("<Device><Slots><Slot SlotNumber=\"1\"><Subslots><Subslot SubslotNumber=\"1\">"
                                "<Parameters><ParamGroup Index=\"128\" Length=\"9\" DataConst=\"%1\" "
                                "DataByteOffset=\"%2\"/></Parameters></Subslot></Subslots></Slot></Slots></Device>")
                            .arg(c.constant)
                            .arg(qint64(c.offset)));
        Build_Prm_Records(TNetwork_Device_Record::Read(doc.DocumentElement()), 0);
        // Prm_Tables is not cleared between rows, yet each row expects exactly one record, so a
        // build replaces slot 0's records rather than adding to them.
        ASSERT_EQ(Prm_Tables[0].Device_Data.size(), 1u);
        EXPECT_EQ(Prm_Tables[0].Device_Data[0].Data.toHex(), c.expected.toHex());
    }
    // Prm_Tables is global; clearing it keeps this device's record out of later tests.
    Prm_Tables[0].Device_Data.clear();
}

}  // namespace
