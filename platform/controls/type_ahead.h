#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <cstdint>

// The search of a list by typed letters, as the platform's lists and drop-down lists do it:
// letters typed within the pause find the item they begin (the current one included); a letter
// on its own steps to the next item that begins with it, round to the first. Case is ignored.
class TTypeAhead {
public:
    // The item the character leads to from Current; -1 when no item begins so.
    int Find(const QStringList& Items, int Current, QChar Ch);
    // Each letter stands alone: nothing typed before is kept.
    void Forget() { typed_.clear(); }
    unsigned PauseMs = 500;

private:
    QString typed_;
    uint64_t lastKey_ = 0;
};
