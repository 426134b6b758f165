#include "platform/system/text_converter.h"

#include <cerrno>
#include <iconv.h>

TConversion ConvertToUtf8(QByteArrayView Bytes, const QByteArray& Encoding, QByteArray& Out, qsizetype& BadAt) {
    // A suffix such as "//IGNORE" would change what the converter does with bad bytes.
    if (Encoding.isEmpty() || Encoding.contains('/')) return TConversion::UnknownEncoding;
    const iconv_t cd = iconv_open("UTF-8", Encoding.constData());
    if (cd == iconv_t(-1)) return TConversion::UnknownEncoding;
    Out.resize(Bytes.size() + Bytes.size() / 2 + 16);
    char* in = const_cast<char*>(Bytes.data());
    size_t inLeft = static_cast<size_t>(Bytes.size());
    qsizetype done = 0;
    TConversion result = TConversion::Done;
    for (bool flushing = false;;) {
        char* out = Out.data() + done;
        size_t outLeft = static_cast<size_t>(Out.size() - done);
        // The last call with no input writes what a stateful encoding still holds.
        const size_t n = flushing ? iconv(cd, nullptr, nullptr, &out, &outLeft) : iconv(cd, &in, &inLeft, &out, &outLeft);
        const int error = errno;
        done = out - Out.data();
        if (n == size_t(-1) && error == E2BIG) {
            Out.resize(Out.size() * 2);
            continue;
        }
        if (n == size_t(-1)) {
            result = TConversion::InvalidBytes;
            BadAt = in - Bytes.data();
            break;
        }
        if (flushing) break;
        flushing = true;
    }
    iconv_close(cd);
    Out.resize(done);
    return result;
}
