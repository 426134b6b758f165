/*
 * Turns a path that is missing, or that is no regular file, into an EOleError worded as the office
 * servers word it.
 */
#include "platform/office/office_file.h"

#include "platform/automation/ole_variant.h"
#include "platform/core/regular_file.h"
#include "platform/core/sentence.h"

#include <QFileInfo>

void RefuseUnreadableOfficeFile(const QString& FileName) {
    if (!QFileInfo::exists(FileName)) throw EOleError(QStringLiteral("'%1' could not be found.").arg(FileName));
    if (const QString refusal = RegularFileRefusal(FileName); !refusal.isEmpty())
        throw EOleError(QStringLiteral("'%1' cannot be read: %2").arg(FileName, EndSentence(refusal)));
}
