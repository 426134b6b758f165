/*
 * Turns one parsed PROFINET network device into its bank-2 tables, writing into the global
 * Master_Rules and Prm_Tables at the index Slot. Build_Device_Rule fills the device's master rule
 * and appends one input and one output position rule per data submodule. It advances running
 * offsets that the caller passes in and keeps across devices. Build_Prm_Records builds one
 * zero-filled record per parameter group, lays in the group's constant bytes first, then lets
 * Set_Prm_Ref_Value write each parameter over them. Every write into a record goes through
 * bounds-checked helpers, so an out-of-range offset drops bytes instead of growing the record.
 */
#include "config/banks/bank2_devices.h"

#include "config/banks/bank_buffers.h"
#include "platform/core/exception.h"
#include "platform/system/regional.h"
#include "common/state/text_helpers.h"
#include "platform/core/sentence.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Descriptions write numbers in decimal or in hexadecimal ("0x1F"): the system's integer rule
// reads both.
bool integerText(const QString& Text, int64_t& Value) { return TryStrToInt64(Text.trimmed(), Value); }

// Puts one byte into the record's data when Position lies inside it.
void setByte(TData_Prm_Description& Record, int64_t Position, uint8_t Value) {
    // A negative or too large Position writes nothing, so the record never grows.
    if (Position >= 0 && Position < Record.Data.size()) Record.Data[qsizetype(Position)] = char(Value);
}

// Puts byte Index of a field that starts at Position; the file's offsets may be as large as
// the integer allows, so a field beyond the record is left out before any sum is taken.
void setFieldByte(TData_Prm_Description& Record, int64_t Position, int64_t Index, uint8_t Value) {
    // Compared as Position > size - Index so a huge Position cannot overflow the sum; Position +
    // Index equal to the size still reaches setByte, which rejects it.
    if (Position > Record.Data.size() - Index) return;
    setByte(Record, Position + Index, Value);
}

// Most significant byte first: Value 513 with Width 2 gives 02 01. Only the low Width bytes are
// kept, so -1 as an Unsigned16 gives FF FF, and bytes past the record's end are dropped.
void setBigEndian(TData_Prm_Description& Record, int64_t Position, uint64_t Value, int Width) {
    for (int i = 0; i < Width; ++i) setFieldByte(Record, Position, i, uint8_t(Value >> (8 * (Width - 1 - i))));
}

// The byte values of comma-separated parts; parts that are no byte value are passed over.
QList<uint8_t> octetParts(const QString& Text) {
    // For example "1, 2, x, 300, 4" gives 1, 2, 4, since x is no number and 300 is no byte.
    QList<uint8_t> bytes;
    for (const QString& part : Text.split(QLatin1Char(','))) {
        int64_t value = 0;
        if (integerText(part, value) && value >= 0 && value <= 255) bytes.append(uint8_t(value));
    }
    return bytes;
}

// Comma-separated bytes from Position on, cut at the record's end.
void setOctets(const QString& Text, TData_Prm_Description& Record, int64_t Position) {
    // k counts only bytes written, so with Position 2 in a 6-byte record the bytes 1, 2, 4 land at
    // 2, 3 and 4. A negative Position writes nothing, and bytes past the end are dropped.
    int64_t k = 0;
    for (const uint8_t value : octetParts(Text)) {
        // Compared without the sum, which a huge offset would overflow.
        if (Position < -k || Position > Record.Data.size() - 1 - k) continue;
        setByte(Record, Position + k, value);
        ++k;
    }
}

// Byte width of an integer data type; 0 means it is not one, which lets Set_Prm_Ref_Value go on to
// the float case.
int integerWidth(const QString& Type) {
    static const QStringList w1{"Integer8", "Unsigned8", "Boolean", "Unsigned8_S"};
    static const QStringList w2{"Integer16", "Unsigned16", "Unsigned16_S", "Integer16_S"};
    static const QStringList w4{"Integer32", "Unsigned32"};
    static const QStringList w8{"Integer64", "Unsigned64"};
    if (w1.contains(Type)) return 1;
    if (w2.contains(Type)) return 2;
    if (w4.contains(Type)) return 4;
    if (w8.contains(Type)) return 8;
    return 0;
}

// Quantities of one submodule's share of the input and of the output frame.
void frameShares(int64_t LenIN, int64_t LenOUT, int32_t& QIn, int32_t& QOut) {
    // A submodule without data still takes one position on each side.
    if (LenIN == 0 && LenOUT == 0) {
        QIn = QOut = 1;
        return;
    }
    // Each nonempty direction adds its length plus one to its own frame and one to the other: 4 in
    // and 4 out give 6 and 6; 4 in and 0 out give 5 and 1.
    QIn = int32_t((LenIN > 0 ? LenIN + 1 : 0) + (LenOUT > 0 ? 1 : 0));
    QOut = int32_t((LenIN > 0 ? 1 : 0) + (LenOUT > 0 ? LenOUT + 1 : 0));
}

}  // namespace

int64_t Bank2_Submodule_Length(const TNetwork_Attribute& Length) {
    // Read with 0 as its fallback; anything outside 0 to 0xFFFF throws, naming the attribute, such
    // as Submodule_LenIN.
    const int64_t length = Length.Number(0);
    if (length < 0 || length > 0xFFFF)
        throw Exception(QStringLiteral("PROFINET network: %1 %2 of a submodule is out of range")
                            .arg(QString::fromLatin1(Length.Name()))
                            .arg(length));
    return length;
}

void Build_Device_Rule(const TNetwork_Device_Record& Device, int Slot, int32_t& In_Offset, int32_t& Out_Offset) {
    // The slot's rule is filled in place, and position rules are appended to whatever it already
    // holds.
    TPROFINET_Master_Rule& rule = Master_Rules[size_t(Slot)];
    uint8_t ip[4] = {0, 0, 0, 0};
    IP_To_Bytes(Device.IPAddress.Required_Text().trimmed(), ip[0], ip[1], ip[2], ip[3]);
    std::memcpy(rule.IP_Address.data(), ip, 4);
    const bool spi = Device.NewSessionSPI.Is("1");

    int32_t lenIn = 0;
    int32_t lenOut = 0;
    // Slots with a blank Module_ID and subslots with a blank Submodule_ID add nothing; every other
    // subslot has both lengths range-checked, so one bad length stops the build.
    for (const TNetwork_Slot_Record& slot : Device.Slots) {
        if (slot.Module_ID.Required_Text().trimmed().isEmpty()) continue;
        for (const TNetwork_Subslot_Record& subslot : slot.Subslots) {
            if (subslot.Submodule_ID.Text().trimmed().isEmpty()) continue;
            const int64_t inLength = Bank2_Submodule_Length(subslot.Submodule_LenIN);
            const int64_t outLength = Bank2_Submodule_Length(subslot.Submodule_LenOUT);
            // Bit 1 for Status Y, bit 2 for Word_Pos Y; the same options go to the input and the
            // output rule.
            const int32_t options = (subslot.Status.Is("Y") ? 1 : 0) + (subslot.Word_Pos.Is("Y") ? 2 : 0);
            int32_t qIn = 0;
            int32_t qOut = 0;
            frameShares(inLength, outLength, qIn, qOut);
            rule.Pos_In_Arr.push_back({0, qIn, In_Offset, options});
            // In_Offset and Out_Offset run on across calls, so the next device's first position
            // follows this one's last, while lenIn and lenOut sum only this device.
            In_Offset += qIn;
            lenIn += qIn;
            rule.Pos_Out_Arr.push_back({0, qOut, Out_Offset, options});
            Out_Offset += qOut;
            lenOut += qOut;
        }
    }

    // Cut to Bank2_Device_Name_Size characters with no terminator written; each character is
    // stored as its low byte.
    const QString station = Device.NameOfStation.Required_Text().trimmed().left(Bank2_Device_Name_Size);
    for (qsizetype i = 0; i < station.size(); ++i) rule.PROFINET_Device_Name[size_t(i)] = uint8_t(station[i].unicode());
    rule.PROFINET_Len_In = uint16_t(lenIn);
    rule.PROFINET_Len_Out = uint16_t(lenOut);
    // Reduction ratio in the high half, send clock in the low: 4 and 32 give 0x40020.
    rule.Time_Poll = uint32_t(Device.ReductionRadio.Required_Number() * 65536 + Device.SendClock.Required_Number());
    rule.Options = spi ? 1 : 0;
}

void Build_Prm_Records(const TNetwork_Device_Record& Device, int Slot) {
    std::vector<TData_Prm_Description>& records = Prm_Tables[size_t(Slot)].Device_Data;
    // Cleared first, so each call replaces the slot's records rather than adding to them.
    records.clear();
    for (const TNetwork_Slot_Record& slot : Device.Slots) {
        const int64_t slotNumber = slot.SlotNumber.Required_Number();
        for (const TNetwork_Subslot_Record& subslot : slot.Subslots) {
            const int64_t subslotNumber = subslot.SubslotNumber.Required_Number();
            const int64_t api = subslot.API.Number(0);
            for (const TNetwork_Group_Record& group : subslot.Groups) {
                const int64_t length = group.Length.Required_Number();
                // Checked before the zero buffer is allocated, so a length such as 70000 beyond
                // Bank2_Room throws here.
                if (length < 0 || length > Bank2_Room)
                    throw Exception(QStringLiteral("PROFINET network: record length %1 is out of range").arg(length));
                TData_Prm_Description record;
                record.Len = uint32_t(length);
                record.API = uint32_t(api);
                record.Slot = uint16_t(slotNumber);
                record.Subslot = uint16_t(subslotNumber);
                record.Index = uint16_t(group.Index.Required_Number());
                record.Data = QByteArray(qsizetype(length), '\0');
                const QString constant = group.DataConst.Required_Text().trimmed();
                // Constant bytes go in before the parameters, so a parameter at the same byte
                // overwrites them.
                if (!constant.isEmpty()) setOctets(constant, record, group.DataByteOffset.Required_Number());
                try {
                    for (const TNetwork_Param_Record& param : group.Params) Set_Prm_Ref_Value(param, record);
                } catch (const Exception& e) {
                    throw Exception(QStringLiteral("Error! The PROFINET device #%1 \"%2\" cannot be built: slot %3, "
                                                   "subslot %4, record %5: %6 The device has not been updated.")
                                        .arg(Slot)
                                        .arg(Device.NameOfStation.Text())
                                        .arg(slotNumber)
                                        .arg(subslotNumber)
                                        .arg(record.Index)
                                        .arg(EndSentence(e.Message)));
                }
                records.push_back(std::move(record));
            }
        }
    }
}

void Set_Prm_Ref_Value(const TNetwork_Param_Record& Param, TData_Prm_Description& Record) {
    const QString& type = Param.DataType.Required_Text();
    QString value = Param.Value.Required_Text().trimmed();
    // A blank Value falls back to DefaultValue; with neither, or with no data type, nothing is
    // written and no position check runs.
    if (value.isEmpty()) value = Param.DefaultValue.Text().trimmed();
    if (value.isEmpty() || type.isEmpty()) return;
    const int64_t position = Param.ByteOffset.Required_Number();
    // Called once a value is to be written: one with no place in its record would leave the
    // device with the record's zeros. Nothing written, nothing misplaced.
    const auto placed = [&] {
        if (position < 0 || position >= Record.Data.size())
            throw Exception(QStringLiteral("the parameter \"%1\" lies at byte %2, outside its record of %3 bytes")
                                .arg(Param.Name.Text())
                                .arg(position)
                                .arg(Record.Data.size()));
        return position;
    };

    if (type == QLatin1String("BitArea") || type == QLatin1String("Bit")) {
        const int64_t offset = Param.BitOffset.Required_Number();
        const int64_t length = type == QLatin1String("Bit") ? 1 : Param.BitLength.Required_Number();
        int64_t x = 0;
        if (!integerText(value, x)) return;
        // Shifts beyond the byte leave nothing of the field in it.
        const uint64_t mask = length >= 64 ? ~uint64_t(0) : (uint64_t(1) << std::max<int64_t>(length, 0)) - 1;
        const int shift = int(std::clamp<int64_t>(offset, 0, 63));
        const uint8_t old = uint8_t(Record.Data[qsizetype(placed())]);
        setByte(Record, position, uint8_t((old & ~uint8_t(mask << shift)) | uint8_t(uint64_t(x) << shift)));
        return;
    }
    if (type == QLatin1String("OctetString") || type == QLatin1String("OctetString_S")) {
        // placed() is checked only when at least one byte parses, so an all-invalid octet string
        // is ignored wherever it lies.
        if (!octetParts(value).isEmpty()) Set_Prm_Octets(value, Record, placed());
        return;
    }
    static const QStringList strings{"VisibleString", "UnicodeString8", "61131_STRING", "61131_WSTRING"};
    if (strings.contains(type)) {
        Set_Prm_String(value, Record, placed());
        return;
    }
    if (const int width = integerWidth(type)) {
        int64_t number = 0;
        bool ok = integerText(value, number);
        // Parsed as signed first, so a negative number keeps its two's-complement bits; the
        // decimal unsigned parse runs only when that fails.
        uint64_t bits = uint64_t(number);
        // An Unsigned64 value beyond the signed range.
        if (!ok) bits = value.toULongLong(&ok, 10);
        if (ok) setBigEndian(Record, placed(), bits, width);
        return;
    }
    if (type == QLatin1String("Float32") || type == QLatin1String("Float64")) {
        double number = 0;
        if (!TryStrToFloat(value, number)) return;
        // The value's bit pattern is stored, most significant byte first.
        if (type == QLatin1String("Float32"))
            setBigEndian(Record, placed(), std::bit_cast<uint32_t>(float(number)), 4);
        else
            setBigEndian(Record, placed(), std::bit_cast<uint64_t>(number), 8);
    }
    // Other data types are not written: the record keeps its zero or constant bytes there.
}

// Same rules as a group's constant: parts that are no byte are skipped and the rest are cut at the
// record's end.
void Set_Prm_Octets(const QString& Text, TData_Prm_Description& Record, int64_t Position) {
    setOctets(Text, Record, Position);
}

void Set_Prm_String(const QString& Text, TData_Prm_Description& Record, int64_t Position) {
    // Each character's low byte from Position on, cut at the record's end, with no terminator.
    for (qsizetype i = 0; i < Text.size(); ++i) setFieldByte(Record, Position, i, uint8_t(Text[i].unicode()));
}
