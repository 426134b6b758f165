#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class IXMLNode;

// A file that could not be read whole (it does not parse, or holds more than the window can
// show): a configuration file of a window, or the program's settings. The defaults are used;
// before the first save over the file, the file is kept beside it under a name that says so,
// so that no save loses it.
class TUnread_File {
public:
    // Where the file lies: in the open configuration, whose writes pass its check first (a
    // copy, too), or in the program folder.
    enum TPlace { In_Configuration, In_Program_Folder };
    explicit TUnread_File(TPlace Place = In_Configuration) : place_(Place) {}

    // Remembers File as unread and picks the name it will be kept under: File + ".damaged",
    // numbered when that name is taken.
    void Mark(const QString& File);
    void Clear();
    bool Marked() const { return !file_.isEmpty(); }
    const QString& Kept_Name() const { return kept_; }

    // Reason with a line that tells where the file will be kept.
    QString Report(const QString& Reason) const;

    // Copies the unread file to its kept name, once, and forgets it; nothing when none is
    // marked or the file has gone. A copy that fails raises Exception, so that the save
    // that follows does not run.
    void Keep();

private:
    TPlace place_;
    QString file_;
    QString kept_;
};

// What a read found in a file that the window does not take and a save would not write back
// (elements and attributes it does not know, a second copy of one, a value it cannot show).
class TLeftovers {
public:
    // Each distinct What once, in the order found. A file may hold hundreds of thousands:
    // each costs the same, however many came before.
    void Add(const QString& What);
    bool Empty() const { return seen_.isEmpty(); }
    // The first few items, each on a line of its own, and how many more there are.
    QString List() const;
    // The items as one text that names File; the first few are listed.
    QString Report(const QString& File) const;

private:
    // The items a list names; the rest are only counted.
    static constexpr qsizetype Listed = 10;
    QStringList listed_;
    // Every distinct item, so that one found again is not counted twice.
    QSet<QString> seen_;
};

// The blanks, tabs and line breaks that lay out a hand-edited file between its elements are no
// content of the element that holds them.
bool Is_Layout_Text(const IXMLNode& Node);
// Text with the layout around it removed: " 1 " or "\n  10\n" as the value it holds.
QString Without_Layout(const QString& Text);
