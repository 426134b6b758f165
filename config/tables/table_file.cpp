/*
 * Defines the shapes of two single-table files, and reads and writes table files through a
 * TXMLDocument. A table file is a root element holding "row" elements whose attributes are the
 * columns; a group file's root holds one element per group, each with its own rows. Reading fills
 * rows in column order, falls back to defaults for missing attributes, and collects anything
 * unexpected as leftovers. A missing attribute with no default stops the read with an error.
 * Writing clears the document, rebuilds the root, version comment and rows, and saves.
 * TInactiveAfter deactivates XML on every way out, including exceptions.
 */
#include "config/tables/table_file.h"

#include "platform/core/exception.h"
#include "platform/xml/xml_document.h"
#include "common/state/unread_file.h"
#include "common/state/configuration_files.h"

#include <algorithm>


// Columns are listed in file order. The second text of each pair is the default a row read from
// the file takes when it lacks that attribute.
const TTable_File IEC61850_Variables_File{"IEC61850_Variables",
                                          "SW_VERSION = 1.001",
                                          {{"Enable", "Y"},
                                           {"Name", ""},
                                           {"Type", ""},
                                           {"Length", ""},
                                           {"ReadOnly", "N"},
                                           {"Position", ""},
                                           {"StartBit", ""},
                                           {"Conversion", ""},
                                           {"MultiplicationFactor", ""},
                                           {"Swap", "N"},
                                           {"SwapWord", "N"},
                                           {"Mnemonic", ""}},
                                          50,
                                          1};

const TTable_File TLS_Known_Cert_File{
    "TLS_Server_Known_Cert", "SW_VERSION = 1.001", {{"Enable", "Y"}, {"Certificate", ""}, {"Mnemonic", ""}}, 10, 1};

namespace {

// Leaves XML empty whatever happens, so no node outlives the operation.
struct TInactiveAfter {
    // Holds a reference, so the guard deactivates the caller's own document.
    TXMLDocument& XML;
    ~TInactiveAfter() { XML.SetActive(false); }
};

bool knownColumn(const std::vector<TTable_Column>& Columns, const QString& Name) {
    for (const TTable_Column& column : Columns)
        if (Name == QLatin1String(column.Attribute)) return true;
    return false;
}

// What a row element holds besides its column attributes.
void noteRowLeftovers(const IXMLNode& Row, const std::vector<TTable_Column>& Columns, size_t Index,
                      TLeftovers& Leftovers) {
    // Index is the 1-based number of the row, so the report names rows as a person counts them.
    for (const auto& [name, value] : Row.Attributes())
        if (!knownColumn(Columns, name)) Leftovers.Add(QStringLiteral("attribute \"%1\" in row %2").arg(name).arg(Index));
    // Child elements and non-layout text count as leftovers; other node types, such as comments,
    // do not.
    for (const IXMLNode child : Row.ChildNodes())
        if (child.NodeType() == ntElement ||
            ((child.NodeType() == ntText || child.NodeType() == ntCData) && !Is_Layout_Text(child)))
            Leftovers.Add(QStringLiteral("content inside row %1").arg(Index));
}

// The "row" elements below Parent up to the first that lacks a required attribute; the error
// names it. Anything else below Parent is no row and goes to Leftovers.
QString readRows(const IXMLNode& Parent, const std::vector<TTable_Column>& Columns, const QString& File,
                 TTable_Rows& Rows, TLeftovers& Leftovers) {
    for (const IXMLNode node : Parent.ChildNodes()) {
        // Layout text is skipped, and non-element nodes fall through to the type check and are
        // skipped too.
        if ((node.NodeType() == ntText || node.NodeType() == ntCData) && !Is_Layout_Text(node)) {
            Leftovers.Add(QStringLiteral("text inside <%1>").arg(Parent.NodeName()));
            continue;
        }
        if (node.NodeType() != ntElement) continue;
        if (node.NodeName() != QLatin1String("row")) {
            Leftovers.Add(QStringLiteral("element <%1> inside <%2>").arg(node.NodeName(), Parent.NodeName()));
            continue;
        }
        QStringList cells;
        for (const TTable_Column& column : Columns) {
            const QString name = QString::fromLatin1(column.Attribute);
            // The attribute wins if present, then Row_Default, then Default. Row_Default sees only
            // the cells of earlier columns, so it can derive a value from them.
            if (node.HasAttribute(name)) cells << node.Attribute(name);
            else if (column.Row_Default) cells << column.Row_Default(cells);
            else if (column.Default) cells << QString::fromLatin1(column.Default);
            else
                return QStringLiteral("Attribute \"%1\" is missing in row %2 of %3.")
                    .arg(name)
                    .arg(Rows.size() + 1)
                    .arg(File);
        }
        Rows.push_back(cells);
        // After push_back, Rows.size() equals this row's 1-based number.
        noteRowLeftovers(node, Columns, Rows.size(), Leftovers);
    }
    return QString();
}

// The root of the loaded File; another configuration's file in its place is refused.
IXMLNode tableRoot(TXMLDocument& XML, const QString& File, const char* Root) {
    IXMLNode root = XML.DocumentElement();
    // An empty document (null root) and a root with another name both throw, so the caller reads
    // no rows at all.
    if (!root || root.NodeName() != QLatin1String(Root))
        throw Exception(QStringLiteral("%1 holds no table of this window: its root element is <%2>, not <%3>.")
                            .arg(File, root ? root.NodeName() : QString(), QString::fromLatin1(Root)));
    return root;
}

void writeRows(IXMLNode& Parent, const std::vector<TTable_Column>& Columns, const TTable_Rows& Rows) {
    for (const QStringList& cells : Rows) {
        // Missing cells are written as empty attributes, and texts beyond the column list are not
        // written.
        IXMLNode row = Parent.AddChild(QStringLiteral("row"));
        for (size_t c = 0; c < Columns.size(); ++c)
            row.SetAttribute(QString::fromLatin1(Columns[c].Attribute), cells.value(int(c)));
    }
}

}  // namespace

TTable_Rows Read_Table_File(TXMLDocument& XML, const QString& File, const TTable_File& Shape, TLeftovers* Leftovers) {
    // The guard is declared before SetActive, so XML is deactivated even if LoadFromFile,
    // tableRoot or the error throws.
    TInactiveAfter inactive{XML};
    XML.SetActive(true);
    XML.LoadFromFile(File);
    TTable_Rows rows;
    // Used when the caller passes no Leftovers, so readRows always has somewhere to record them.
    TLeftovers ignored;
    const QString error = readRows(tableRoot(XML, File, Shape.Root), Shape.Columns, File, rows, Leftovers ? *Leftovers : ignored);
    if (!error.isEmpty()) throw Exception(error);
    return rows;
}

TTable_Groups_Read Read_Table_Groups(TXMLDocument& XML, const QString& File, const TTable_Groups_File& Shape) {
    TInactiveAfter inactive{XML};
    XML.SetActive(true);
    XML.LoadFromFile(File);
    TTable_Groups_Read read;
    const IXMLNode root = tableRoot(XML, File, Shape.Root);
    // The first element of each group's name is its table, found in the one walk over the
    // root: a file may hold tens of thousands of other elements.
    std::vector<IXMLNode> groupNodes(Shape.Groups.size());
    for (const IXMLNode node : root.ChildNodes()) {
        if ((node.NodeType() == ntText || node.NodeType() == ntCData) && !Is_Layout_Text(node))
            read.Leftovers.Add(QStringLiteral("text inside <%1>").arg(root.NodeName()));
        if (node.NodeType() != ntElement) continue;
        const auto known = std::find_if(Shape.Groups.begin(), Shape.Groups.end(),
                                        [&](const TTable_Group& g) { return node.NodeName() == QLatin1String(g.Name); });
        if (known == Shape.Groups.end()) {
            read.Leftovers.Add(QStringLiteral("element <%1> inside <%2>").arg(node.NodeName(), root.NodeName()));
            continue;
        }
        // This is the group's index in Shape.Groups. Only the first element of that name is read;
        // later ones are only reported.
        IXMLNode& first = groupNodes[size_t(known - Shape.Groups.begin())];
        if (!first) first = node;
        else read.Leftovers.Add(QStringLiteral("a second <%1> element").arg(node.NodeName()));
    }
    for (size_t g = 0; g < Shape.Groups.size(); ++g) {
        const TTable_Group& group = Shape.Groups[g];
        read.Rows.emplace_back();
        const IXMLNode& node = groupNodes[g];
        if (!node) {
            // Every save writes every group: one that is missing was renamed or lost, and its
            // table would be saved empty over the file.
            if (read.Error.isEmpty())
                read.Error = QStringLiteral("Group \"%1\" is missing in %2.").arg(QString::fromLatin1(group.Name), File);
            continue;
        }
        const QString error = readRows(node, group.Columns, File, read.Rows.back(), read.Leftovers);
        if (error.isEmpty()) continue;
        // A row error replaces any missing-group message and ends the loop, which leaves the later
        // groups unread.
        read.Error = error;
        break;
    }
    // Ensures exactly one row list per group even after an early break, since callers index Rows
    // by page.
    read.Rows.resize(Shape.Groups.size());
    return read;
}

// Gives the index of the first empty (trimmed) key that has a non-empty key somewhere after it.
// For example, {"a", "", "b"} gives 1, {"", "a"} gives 0, and {"a", "", ""} gives -1, because
// trailing empties are no gap.
int First_Key_Gap(const QStringList& Keys) {
    int gap = -1;
    for (int i = 0; i < Keys.size(); ++i) {
        if (Keys[i].trimmed().isEmpty()) {
            if (gap < 0) gap = i;
        } else if (gap >= 0) {
            return gap;
        }
    }
    return -1;
}

void Write_Table_File(TXMLDocument& XML, const QString& File, const TTable_File& Shape, const TTable_Rows& Rows) {
    TInactiveAfter inactive{XML};
    XML.SetActive(true);
    // Clearing drops any earlier content, so the file holds exactly the rows given.
    XML.Clear();
    IXMLNode root = XML.AddChild(QString::fromLatin1(Shape.Root));
    XML.AddComment(QString::fromLatin1(Shape.Version));
    writeRows(root, Shape.Columns, Rows);
    Save_Configuration_Document(XML, File);
}

void Write_Table_Groups(TXMLDocument& XML, const QString& File, const TTable_Groups_File& Shape,
                        const std::vector<TTable_Rows>& Rows) {
    TInactiveAfter inactive{XML};
    XML.SetActive(true);
    XML.Clear();
    IXMLNode root = XML.AddChild(QString::fromLatin1(Shape.Root));
    XML.AddComment(QString::fromLatin1(Shape.Version));
    for (size_t g = 0; g < Shape.Groups.size(); ++g) {
        IXMLNode group = root.AddChild(QString::fromLatin1(Shape.Groups[g].Name));
        // Every group element is always written. Groups beyond Rows' size are written empty.
        writeRows(group, Shape.Groups[g].Columns, g < Rows.size() ? Rows[g] : TTable_Rows());
    }
    Save_Configuration_Document(XML, File);
}
