/*
 * Builds the BACnet EDE export. It reads the device instance and the name length from ParGen.xml,
 * then turns each row of BACnet_Slave.xml's read group and then its write group into one object
 * line. The file is written only after both files are read and the whole text is built. Both
 * readers load their file into the same TXMLDocument and leave it inactive on return or exception
 * through TInactiveAfter. Every text bound for the file passes Check_Export_Text with a label
 * naming its source, so a refused text raises Exception before anything is written.
 */
#include "tables/ede_export.h"

#include "tables/export_file.h"
#include "tables/exports.h"
#include "platform/core/exception.h"
#include "platform/system/files.h"
#include "platform/system/regional.h"
#include "platform/xml/xml_document.h"
#include "common/state/program_state.h"

#include <map>

namespace {

// A data type text in upper case and its object type number. The number is written as the
// object-type field and keys the instance counters.
struct TObject_Type {
    const char* Text;
    int Number;
};
// The types that have instance counters.
constexpr TObject_Type Object_Types[] = {
    {"ANALOG INPUT", 0},       {"ANALOG OUT", 1},         {"ANALOG VALUE", 2},          {"BINARY INPUT", 3},
    {"BINARY OUT", 4},         {"BINARY VALUE", 5},       {"MULTI STATE INPUT", 13},    {"MULTI STATE OUTPUT", 14},
    {"MULTI STATE VALUE", 19}, {"LIFE SAFETY POINT", 21}, {"LIFE SAFETY ZONE", 22},     {"ACCUMULATOR", 23},
    {"ACCESS DOOR", 30},       {"CHARACTERSTRING VALUE", 40}, {"DATETIME VALUE", 44},   {"INTEGER VALUE", 45},
    {"LARGE ANALOG VALUE", 46}, {"POSITIVE INTEGER VALUE", 48},
};

// Deactivates the document when the reader leaves, normally or by exception, so it is inactive
// before the next file is loaded into it.
struct TInactiveAfter {
    TXMLDocument& XML;
    ~TInactiveAfter() { XML.SetActive(false); }
};

QString childText(const IXMLNode& Root, const char* Name) { return Root.ChildNodes().FindNode(Name).Text(); }

QString required(const IXMLNode& Row, const char* Name) {
    const char* value = Row.FindAttribute(Name);
    if (!value) throw Exception(QStringLiteral("Attribute \"%1\" is missing in BACnet_Slave.xml.").arg(QLatin1String(Name)));
    return QString::fromUtf8(value);
}

// One field of a line: quoted when it holds the separator or a quote, as CSV readers expect.
QString field(const QString& Text) {
    if (!Text.contains(u';') && !Text.contains(u'"')) return Text;
    QString quoted = Text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

int Get_BACnet_Object_Type(const QString& Text) {
    // An unknown text returns 0, the number of ANALOG INPUT, so it shares that type's instance
    // counter.
    const QString key = Text.trimmed().toUpper();
    for (const TObject_Type& type : Object_Types)
        if (key == QLatin1String(type.Text)) return type.Number;
    return 0;
}

TEDE_Device Read_ParGen_EDE(TXMLDocument& XML, const QString& File) {
    TEDE_Device device;
    if (!FileExists(File)) return device;
    TInactiveAfter inactive{XML};
    XML.LoadFromFile(File);
    const IXMLNode root = XML.DocumentElement();
    int bacnet_type = 0;
    if (!TryStrToInt(childText(root, "BACnet_Type"), bacnet_type)) bacnet_type = 0;
    // BACnet_Type 1 takes the instance from BACnet_Ser_DEV_IDE. Any other value, or a text that is
    // not a number, takes it from BACnet_DEV_IDE.
    const char* instance = bacnet_type == 1 ? "BACnet_Ser_DEV_IDE" : "BACnet_DEV_IDE";
    device.Dev_Instance = childText(root, instance);
    Check_Export_Text(device.Dev_Instance, QStringLiteral("ParGen.xml, %1").arg(QLatin1String(instance)));
    // Only the exact text "1" selects 32-character names.
    device.Name_32 = childText(root, "BACnet_Desc_Chars_Limit") == QLatin1String("1");
    return device;
}

std::vector<TBACnet_EDE_Obj> Read_BACnet_Slave_List(TXMLDocument& XML, const QString& File, const TEDE_Device& Device) {
    std::vector<TBACnet_EDE_Obj> objects;
    if (!FileExists(File)) return objects;
    TInactiveAfter inactive{XML};
    XML.LoadFromFile(File);
    const IXMLNode root = XML.DocumentElement();
    // One counter per type number, kept across both groups, so write objects continue the
    // numbering of the read ones. Two read Analog Values get 0 and 1, and a write Analog Value
    // then gets 2.
    std::map<int, int> counters;
    for (const char* group_name : {"BACnet_in_Read", "BACnet_in_Write"}) {
        const IXMLNode group = root.ChildNodes().FindNode(group_name);
        if (!group) throw Exception(QStringLiteral("Element \"%1\" is missing in BACnet_Slave.xml.").arg(QLatin1String(group_name)));
        // A refused text is named as the window shows it: its table and row.
        const QString section = QString::fromLatin1(group_name).replace(u'_', u' ');
        // Counts only element nodes, from 1 in each group, so the label names the row as the
        // window numbers it.
        int number = 0;
        for (const IXMLNode row : group.ChildNodes()) {
            if (row.NodeType() != ntElement) continue;
            const QString place = QStringLiteral("BACnet_Slave.xml, [%1] row %2, ").arg(section).arg(++number);
            const int type = Get_BACnet_Object_Type(required(row, "Data_Type"));
            const QString unit = required(row, "Eng_Unit");
            const QString mnemonic = required(row, "Mnemonic");
            Check_Export_Text(unit, place + QStringLiteral("Eng. Unit"));
            Check_Export_Text(mnemonic, place + QStringLiteral("Mnemonic"));
            // Only the listed types count their instances; any other is numbered 0.
            int instance = 0;
            // The numbers in Object_Types are distinct, and Get_BACnet_Object_Type returns only
            // one of them. So each row takes and advances exactly one counter.
            for (const TObject_Type& t : Object_Types)
                if (t.Number == type) instance = counters[type]++;
            TBACnet_EDE_Obj object;
            object.DevObjInstance = Device.Dev_Instance;
            // The name is cut to 32 or 16 characters, while the keyname keeps the whole mnemonic,
            // as in 5_<mnemonic>_0.
            object.ObjectName = mnemonic.left(Device.Name_32 ? 32 : 16);
            object.ObjectType = QString::number(type);
            object.ObjectInstance = QString::number(instance);
            object.Keyname = Device.Dev_Instance + u'_' + mnemonic + u'_' + object.ObjectInstance;
            object.Description = object.ObjectName;
            object.UnitCode = unit;
            objects.push_back(object);
        }
    }
    return objects;
}

QByteArray EDE_File_Text(const QString& Project, const QDateTime& Time, const std::vector<TBACnet_EDE_Obj>& Objects) {
    Check_Export_Text(Project, QStringLiteral("The configuration name"));
    QStringList l;
    // Seven header lines come before the objects. Only the prefixed project name goes through
    // field.
    l << QStringLiteral("PROJECT_NAME;%1;;;;;;").arg(field(QStringLiteral(" Korvexline--") + Project)) << "VERSION_OF_REFERENCEFILE;1.0;;;;;;"
      << QStringLiteral("TIMESTAMP_OF_LAST_CHANGE;%1;;;;;;").arg(Time.toString(QStringLiteral("HH:mm:ss dd/MM/yyyy")))
      << "AUTHOR_OF_LAST_CHANGE;Korvexline;;;;;;" << "VERSION_OF_LAYOUT;2;;;;;;"
      << "# mandatory;mandatory;mandatory;mandatory;mandatory;optional;optional;"
      << "# keyname;device obj.-instance;object-name;object-type;object-instance;description;unit-code;";
    // One line per object, with its seven fields in the order of the last header line, each quoted
    // as needed and each followed by a separator.
    for (const TBACnet_EDE_Obj& o : Objects) {
        QStringList fields;
        for (const QString* text : {&o.Keyname, &o.DevObjInstance, &o.ObjectName, &o.ObjectType, &o.ObjectInstance,
                                    &o.Description, &o.UnitCode})
            fields << field(*text);
        l << fields.join(u';') + u';';
    }
    return Export_Lines(l);
}

// Reads both files first, so a faulty one writes nothing.
void Create_EDE_File(const QString& FileName) {
    // The one document serves both reads, and each reader leaves it inactive before the next load.
    TXMLDocument xml(nullptr);
    const TEDE_Device device = Read_ParGen_EDE(xml, File_ParGen);
    const std::vector<TBACnet_EDE_Obj> objects = Read_BACnet_Slave_List(xml, File_BACnet_Slave, device);
    Write_Export_File(FileName, EDE_File_Text(Project_Name, QDateTime::currentDateTime(), objects));
}
