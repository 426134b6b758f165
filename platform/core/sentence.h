#pragma once

#include <QString>

// Text ended as a sentence: a full stop added unless it ends in one, or in "!" or "?", already.
// A reason put into a message before its full stop may be a sentence of its own (a refusal, a
// library's error text): it is not stopped twice.
inline QString EndSentence(const QString& Text) {
    if (Text.endsWith(u'.') || Text.endsWith(u'!') || Text.endsWith(u'?')) return Text;
    return Text + u'.';
}
