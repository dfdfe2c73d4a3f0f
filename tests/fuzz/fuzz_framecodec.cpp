// libFuzzer target for the analyzer frame parser.
//
// The first byte picks the mode:
//  - even: the rest is a stream of [n][n bytes] reads fed to one parser in
//    that order (n = 0 drops the kept bytes, as the idle rule does); every
//    completed payload is decoded as the reader decodes it. Each frame the
//    parser completes or counts as damaged took at least a header, a length
//    and a check byte of what was fed.
//  - odd: the first half of the rest is a payload, the second half the sizes
//    of the reads in which its frame arrives; exactly that payload must come
//    out, with nothing kept and nothing counted as damaged. The same frame
//    with its check byte changed then gives no payload and one damaged frame.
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
    size_t fed = 0;
    size_t frames = 0;
    while (at < size) {
        const size_t n = data[at++];
        if (n == 0) {
            codec.clear();
            continue;
        }
        const size_t take = qMin(n, size - at);
        int damaged = 0;
        codec.unpack(QByteArray(reinterpret_cast<const char*>(data + at), int(take)), completed, &damaged);
        at += take;
        fed += take;
        check(damaged >= 0);
        frames += size_t(damaged) + size_t(completed.size());
        check(frames * (FrameCodec::PrefixSize + 1) <= fed);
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

    // The frame in reads of the given sizes: its payloads and damaged count.
    auto feed = [&](const QByteArray& bytes, QVector<QString>& completed) {
        FrameCodec codec;
        int damaged = 0;
        int at = 0;
        size_t i = 0;
        while (at < bytes.size()) {
            const int n = sizeCount ? int(sizes[i++ % sizeCount] % 32) + 1 : bytes.size();
            int more = 0;
            codec.unpack(bytes.mid(at, n), completed, &more);
            damaged += more;
            at += n;
        }
        check(codec.leaveData().isEmpty());
        return damaged;
    };
    QVector<QString> completed;
    check(feed(frame, completed) == 0);
    check(completed.size() == 1);
    check(completed.first() == QString::fromUtf8(payload.constData(), payload.size()));

    QByteArray bad = frame;
    bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ (sizeCount ? (sizes[0] | 1) : 0x5A));
    completed.clear();
    check(feed(bad, completed) == 1);
    check(completed.isEmpty());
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
