// libFuzzer target for the analyzer frame parser.
//
// The first byte picks the mode:
//  - even: the rest is a stream of [n][n bytes] reads fed to one parser in
//    that order (n = 0 drops the kept bytes, as the idle rule does); every
//    completed payload is decoded as the reader decodes it.
//  - odd: the first half of the rest is a payload, the second half the sizes
//    of the reads in which its frame arrives; exactly that payload must come
//    out, with nothing kept.
// After every read the kept bytes must stay below one frame of the largest
// accepted length.
#include "framecodec.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {
void quiet(QtMsgType, const QMessageLogContext&, const QString&) { }

void check(bool ok)
{
    if (!ok)
        __builtin_trap();
}

constexpr int MaxKept = FrameCodec::PrefixSize + int(FrameCodec::MaxPayload);

void feedStream(const uint8_t* data, size_t size)
{
    FrameCodec codec;
    QVector<QString> completed;
    size_t at = 0;
    while (at < size) {
        const size_t n = data[at++];
        if (n == 0) {
            codec.clear();
            continue;
        }
        const size_t take = qMin(n, size - at);
        codec.unpack(QByteArray(reinterpret_cast<const char*>(data + at), int(take)), completed);
        at += take;
        check(codec.leaveData().size() <= MaxKept);
        for (const QString& json : qAsConst(completed))
            ComReply::decode(json);
        completed.clear();
    }
}

void roundTrip(const uint8_t* data, size_t size)
{
    const size_t half = size / 2;
    const QByteArray payload(reinterpret_cast<const char*>(data), int(half));
    const QByteArray frame = FrameCodec::pack(payload);
    const uint8_t* sizes = data + half;
    const size_t sizeCount = size - half;

    FrameCodec codec;
    QVector<QString> completed;
    int at = 0;
    size_t i = 0;
    while (at < frame.size()) {
        const int n = sizeCount ? int(sizes[i++ % sizeCount] % 32) + 1 : frame.size();
        codec.unpack(frame.mid(at, n), completed);
        at += n;
    }
    check(completed.size() == 1);
    check(completed.first() == QString::fromUtf8(payload.constData(), payload.size()));
    check(codec.leaveData().isEmpty());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] & 1)
        roundTrip(data + 1, size - 1);
    else
        feedStream(data + 1, size - 1);
    return 0;
}
