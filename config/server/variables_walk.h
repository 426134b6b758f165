#pragma once

#include "config/server/iec61850_variables_check.h"
#include "config/server/iec61850_variables_form.h"
#include "config/tables/table_window_fixture.h"
#include "grid/columngrid/ex_column_grid.h"
#include "grid/stringgrid/inplace/grid_combo.h"
#include "platform/testkit/input_robot.h"
#include "platform/testkit/temp_folder.h"

#include <QDateTime>
#include <QStringList>

#include <cstdio>

// What the checks share that walk the IEC 61850 variables window on a display, in its first row.
namespace variables_walk {

inline TFIEC61850_Variables& window() { return *FIEC61850_Variables; }
inline TExColumnGrid& grid() { return *window().ACG; }
inline TGridCombo& list() { return *grid().Combobox(); }
inline void clickCell(int Col) {
    const TRect r = grid().CellRect(grid().RealToDisplCol(Col), 1);
    robot::click(grid(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}
inline bool listOpen() { return list().Visible() && robot::hasKeyboard(list()); }

// One input every half second at most: the window has time to answer, and no two clicks make a
// double click.
inline bool inputDue() {
    static qint64 last = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - last < 500) return false;
    last = now;
    return true;
}

inline QStringList& faults() {
    static QStringList found;
    return found;
}
// Told at once: a walk that goes wrong may not reach its end.
inline void fault(const QString& What) {
    faults() << What;
    std::fprintf(stderr, "FAILED: %s\n", qPrintable(What));
    std::fflush(stderr);
}

// The window's file in Folder with one row of these cells (columns 1 ..); its path.
inline QString writeFile(const TempFolder& Folder, const QStringList& Row) {
    QByteArray xml = "<IEC61850_Variables><row";
    for (int c = 0; c < Row.size(); ++c)
        xml += " " + QByteArray(IEC61850_Variables_File.Columns[size_t(c)].Attribute) + "=\"" +
               Xml_Attribute_Text(Row[c]) + "\"";
    return Folder.write("IEC61850_Variables.xml", xml + "/></IEC61850_Variables><!--SW_VERSION = 1.001-->");
}

}  // namespace variables_walk
