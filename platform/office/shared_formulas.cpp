/*
 * Gives cells their own copy of a shared formula before the cell that holds the group's text is
 * written over. A first pass over the sheet's rows collects shared-formula cells by their si
 * index: the cell with ref and text goes in firsts, the rest in others. A second pass takes each
 * group whose first cell lies in Blocks and rewrites every member outside Blocks as a plain
 * formula, its references moved by the member's offset from the first cell.
 */
#include "platform/office/shared_formulas.h"

#include "platform/office/formula_references.h"
#include "platform/office/ooxml_nodes.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

struct TSharedCell {
    pugi::xml_node Formula;
    int Row = 0, Col = 0;
};

bool inAny(const std::vector<TCellBlock>& Blocks, int Row, int Col) {
    return std::any_of(Blocks.begin(), Blocks.end(),
                       [&](const TCellBlock& b) { return Row >= b.Row1 && Row <= b.Row2 && Col >= b.Col1 && Col <= b.Col2; });
}

}  // namespace

void UnshareWrittenFormulas(pugi::xml_node SheetData, const std::vector<TCellBlock>& Blocks) {
    std::map<unsigned, TSharedCell> firsts;
    std::multimap<unsigned, TSharedCell> others;
    for (pugi::xml_node row : SheetData.children()) {
        if (!IsNamed(row, "row")) continue;
        for (pugi::xml_node cell : row.children()) {
            const pugi::xml_node f = ChildNamed(cell, "f");
            if (!IsNamed(cell, "c") || !f || std::strcmp(f.attribute("t").value(), "shared") != 0 || !f.attribute("si")) continue;
            TCellBlock at;
            // A cell whose r does not parse is left out of both maps, so its formula is never
            // rewritten.
            if (!ParseCellBlock(QString::fromUtf8(AttributeNamed(cell, "r").value()), at)) continue;
            const TSharedCell shared{f, at.Row1, at.Col1};
            // The text stands in the cell that carries the group's range.
            if (f.attribute("ref") && *f.child_value()) firsts[f.attribute("si").as_uint()] = shared;
            else others.emplace(f.attribute("si").as_uint(), shared);
        }
    }
    for (const auto& [index, first] : firsts) {
        if (!inAny(Blocks, first.Row, first.Col)) continue;
        const QString text = QString::fromUtf8(first.Formula.child_value());
        const auto [from, to] = others.equal_range(index);
        for (auto it = from; it != to; ++it) {
            const TSharedCell& cell = it->second;
            // Cells inside Blocks are about to be written over, so they keep their shared form.
            if (inAny(Blocks, cell.Row, cell.Col)) continue;
            pugi::xml_node f = cell.Formula;
            // Dropping t, si and ref turns the f into a plain formula of its own.
            for (const char* attribute : {"t", "si", "ref"}) f.remove_attribute(attribute);
            // Example: text B1*2 in A1 with a member at C3 moves 2 rows and 2 columns, giving
            // D3*2.
            f.text().set(MoveFormulaReferences(text, cell.Row - first.Row, cell.Col - first.Col).toUtf8().constData());
        }
    }
}
