#include "common/state/unread_file.h"

#include "platform/core/exception.h"
#include "platform/system/files.h"
#include "platform/xml/xml_document.h"
#include "common/state/configuration_files.h"
#include "platform/core/sentence.h"

#include <QFileInfo>
#include <algorithm>

void TUnread_File::Mark(const QString& File) {
    file_ = File;
    kept_ = File + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(kept_); ++n) kept_ = File + QStringLiteral(".damaged%1").arg(n);
}

void TUnread_File::Clear() {
    file_.clear();
    kept_.clear();
}

QString TUnread_File::Report(const QString& Reason) const {
    return Reason + QStringLiteral("\n\nThe file will be kept as %1 before it is saved over.").arg(kept_);
}

void TUnread_File::Keep() {
    if (!Marked()) return;
    if (place_ == In_Configuration) Check_Configuration_Write();
    if (FileExists(file_)) {
        QString reason;
        if (!CopyFile(file_, kept_, true, &reason))
            throw Exception(QStringLiteral("Cannot keep %1 as %2: %3 Nothing has been saved.").arg(file_, kept_, EndSentence(reason)));
    }
    Clear();
}

void TLeftovers::Add(const QString& What) {
    const qsizetype before = seen_.size();
    seen_.insert(What);
    if (seen_.size() > before && listed_.size() < Listed) listed_ << What;
}

QString TLeftovers::List() const {
    QString text;
    for (const QString& item : listed_) text += QStringLiteral("\n- ") + item;
    if (seen_.size() > Listed) text += QStringLiteral("\n- and %1 more").arg(seen_.size() - Listed);
    return text;
}

QString TLeftovers::Report(const QString& File) const {
    return QStringLiteral("%1 holds what this window does not show, and saving would drop it:").arg(File) + List();
}

namespace {

bool isLayout(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

}  // namespace

bool Is_Layout_Text(const IXMLNode& Node) {
    if (Node.NodeType() != ntText) return false;
    const QString text = Node.Text();
    return std::all_of(text.begin(), text.end(), isLayout);
}

QString Without_Layout(const QString& Text) {
    qsizetype first = 0;
    qsizetype last = Text.size();
    while (first < last && isLayout(Text.at(first))) ++first;
    while (last > first && isLayout(Text.at(last - 1))) --last;
    return Text.mid(first, last - first);
}
