// libFuzzer entry for the text file reader: each input is a file's bytes. What the checked
// reading takes it reads as the plain one does, and every text read comes back from its bytes
// in the encoding found. Built only with clang and -DLW_FUZZ=ON.
#include "platform/system/text_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TTextEncoding plain{};
    const QString text = DecodeText(bytes, &plain);
    QString checked, reason;
    TTextEncoding found{};
    if (!DecodeTextChecked(bytes, checked, &found, reason)) {
        if (reason.isEmpty()) std::abort();
        return 0;
    }
    if (checked != text || found != plain) std::abort();
    // A text read right is written back in its encoding to the same text.
    const QByteArray again = EncodeText(checked, found, HasByteOrderMark(bytes));
    QString back;
    if (!DecodeTextChecked(again, back, nullptr, reason) || back != checked) std::abort();
    SplitTextLines(checked);
    return 0;
}
