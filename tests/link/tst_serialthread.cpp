/*
 * Tests a serial reader thread in four ways. Its frame parser is fed byte chunks directly and
 * checked for the speeds it signals, the temperatures it stores and the bytes it keeps. Its check
 * byte is computed, and its thread must start and then stop quickly. Over a pseudo-terminal pair,
 * it must open and read its port in its own thread and close the port when it ends. initTestCase
 * silences logging and starts the pty lines once, before every test.
 */
#include "ptylines.h"
#include "serialthread.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Turns a text of hex digits into raw bytes, so each frame reads as the bytes sent on the line.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}
} // namespace

class TestSerialThread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void frames_data();
    void frames();
    void checkByte();
    void runAndStop();
    void readsItsPortInItsThread();

private:
    // One set of pty lines held for the whole test case and started in initTestCase.
    PtyLines m_lines {1};
};

void TestSerialThread::initTestCase()
{
    // The parser logs every byte; keep the output readable.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QString ptyError;
    QVERIFY2(m_lines.start(&ptyError), qPrintable(ptyError));
}

void TestSerialThread::frames_data()
{
    QTest::addColumn<QList<QByteArray>>("reads");
    // An empty list means no RevSpeed may be emitted at all.
    QTest::addColumn<QList<ushort>>("speeds"); // RevSpeed arguments, in order
    QTest::addColumn<double>("pt100");
    QTest::addColumn<double>("ntcup");
    QTest::addColumn<double>("ntcdown");
    QTest::addColumn<QByteArray>("kept");

    const QList<ushort> none;
    // FD opens the frame, 03E8 is 1000 read big-endian, and 0C is the check byte that checkByte
    // confirms for the first four bytes.
    QTest::newRow("speed") << QList<QByteArray> {hex("FD1A03E80C")} << QList<ushort> {1000} << 0.0 << 0.0 << 0.0
                           << QByteArray();
    // FF38 read as a signed 16-bit value is -200, and divided by 100 it gives the -2.0 expected in
    // pt100.
    QTest::newRow("negative temperature")
        << QList<QByteArray> {hex("FD34FF380E")} << none << -2.0 << 0.0 << 0.0 << QByteArray();
    // Worked the same way: 0190 is 400 and gives ntcup 4.0, 0BB8 is 3000 and gives ntcdown 30.0,
    // and 00C8 is 200 and gives pt100 2.0.
    QTest::newRow("three temperatures") << QList<QByteArray> {hex("FD350190"
                                                                  "59"
                                                                  "FD360BB8"
                                                                  "78"
                                                                  "FD3400C8"
                                                                  "01")}
                                        << none << 2.0 << 4.0 << 30.0 << QByteArray();
    // A well-formed frame whose command leaves every field at zero and emits nothing.
    QTest::newRow("temperature request stores nothing")
        << QList<QByteArray> {hex("FD330123EC")} << none << 0.0 << 0.0 << 0.0 << QByteArray();
    QTest::newRow("split after the start byte")
        << QList<QByteArray> {hex("FD"), hex("1A03E80C")} << QList<ushort> {1000} << 0.0 << 0.0 << 0.0 << QByteArray();
    QTest::newRow("split in the data") << QList<QByteArray> {hex("00FD1A03"), hex("E80C")} << QList<ushort> {1000}
                                       << 0.0 << 0.0 << 0.0 << QByteArray();
    // The check byte 0D instead of 0C drops the first frame, yet the parser still finds the next
    // one, where 00FF gives 255.
    QTest::newRow("wrong check, then a good frame") << QList<QByteArray> {hex("FD1A03E80D"
                                                                              "FD1A00FF18")}
                                                    << QList<ushort> {255} << 0.0 << 0.0 << 0.0 << QByteArray();
    // An FD followed by an unknown byte must not swallow the real frame that starts at the next
    // FD.
    QTest::newRow("start byte without a command") << QList<QByteArray> {hex("FD77"
                                                                            "FD1A0001E6")}
                                                  << QList<ushort> {1} << 0.0 << 0.0 << 0.0 << QByteArray();
    QTest::newRow("noise before the start") << QList<QByteArray> {hex("0011AA1A03"
                                                                      "FD1A03E80C")}
                                            << QList<ushort> {1000} << 0.0 << 0.0 << 0.0 << QByteArray();
    QTest::newRow("two speeds in order") << QList<QByteArray> {hex("FD1A03E80C"
                                                                   "FD1A07D0"
                                                                   "30")}
                                         << QList<ushort> {1000, 2000} << 0.0 << 0.0 << 0.0 << QByteArray();
    // The leading 11 is dropped, while the partial frame FD1A03 stays in m_leavedata to be joined
    // with later bytes.
    QTest::newRow("unfinished frame kept")
        << QList<QByteArray> {hex("11FD1A03")} << none << 0.0 << 0.0 << 0.0 << hex("FD1A03");
}

void TestSerialThread::frames()
{
    QFETCH(QList<QByteArray>, reads);
    QFETCH(QList<ushort>, speeds);
    QFETCH(double, pt100);
    QFETCH(double, ntcup);
    QFETCH(double, ntcdown);
    QFETCH(QByteArray, kept);

    serialThread reader;
    QSignalSpy spy(&reader, &serialThread::RevSpeed);
    // Each element is a separate call, as if the bytes arrived in pieces.
    for (QByteArray read : reads)
        reader.unpack(read);

    QList<ushort> emitted;
    for (const QList<QVariant>& args : qAsConst(spy))
        emitted << args.at(0).value<ushort>();
    QCOMPARE(emitted, speeds);
    // BLDC_Speed and last_BLDC_Speed are only checked when a speed came, and then against the last
    // one emitted.
    if (!speeds.isEmpty()) {
        QCOMPARE(reader.BLDC_Speed, speeds.last());
        QCOMPARE(reader.last_BLDC_Speed, speeds.last());
    }
    QCOMPARE(reader.temp_pt100, pt100);
    QCOMPARE(reader.temp_ntcup, ntcup);
    QCOMPARE(reader.temp_ntcdown, ntcdown);
    QByteArray leave;
    for (unsigned char c : qAsConst(reader.m_leavedata))
        leave.append(char(c));
    QCOMPARE(leave.toHex(), kept.toHex());
    // With nothing left over, m_DATAcount is expected back at 2.
    if (kept.isEmpty())
        QCOMPARE(int(reader.m_DATAcount), 2);
}

void TestSerialThread::checkByte()
{
    QCOMPARE(int(serialThread::GetCK(hex("FD1A03E8"))), 0x0C);
    // An empty input gives a check byte of 0.
    QCOMPARE(int(serialThread::GetCK(QByteArray())), 0);
}

void TestSerialThread::runAndStop()
{
    serialThread reader;
    reader.start();
    // The wait lets the thread reach its loop before it is checked as running.
    QTest::qWait(120);
    QVERIFY(reader.isRunning());
    QElapsedTimer t;
    t.start();
    reader.stop();
    QVERIFY(reader.wait(1000));
    // The test requires stop to end the run within 200 ms of the request.
    QVERIFY(t.elapsed() < 200);
}

// The port is made, opened and read in the reader's own thread (a QSerialPort
// must stay in one thread); a frame written on the far end arrives.
void TestSerialThread::readsItsPortInItsThread()
{
    const QString near = qEnvironmentVariable("VCD_PTY_NEAR_1");
    const QString far = qEnvironmentVariable("VCD_PTY_FAR_1");
    QVERIFY2(!near.isEmpty() && !far.isEmpty(), "no pty pair");
    // What the reader emits is noted in its thread and handed to this one
    // through the event queue, never read here while that thread writes it.
    QList<ushort> speeds;
    QList<QThread*> portThreads;
    QObject here; // goes after the reader, whose end joins its thread
    serialThread reader;
    // The port and buffer must not exist before the thread runs, so they cannot be made in this
    // thread.
    QVERIFY(!reader.MainSerial);
    QVERIFY(!reader.buff);
    portInfo info;
    info.m_name = near;
    reader.setPort(info);
    // A direct connection runs the lambda in the emitting thread while the port still exists; the
    // results are queued to here and handled while QTRY processes events.
    connect(
        &reader, &serialThread::RevSpeed, &reader,
        [&](ushort speed) {
            QThread* portThread = reader.MainSerial ? reader.MainSerial->thread() : nullptr;
            QMetaObject::invokeMethod(
                &here,
                [&, speed, portThread] {
                    speeds << speed;
                    portThreads << portThread;
                },
                Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    reader.start();
    // The wait gives the thread time to open its port before the far end writes.
    QTest::qWait(200);

    QSerialPort line(far);
    QVERIFY(line.open(QIODevice::ReadWrite));
    line.write(hex("FD1A03E80C"));
    QVERIFY(line.waitForBytesWritten(1000));
    QTRY_COMPARE_WITH_TIMEOUT(speeds.size(), 1, 2000);
    QCOMPARE(speeds.at(0), ushort(1000));
    // The port's thread affinity must be the reader thread itself.
    QCOMPARE(portThreads.at(0), static_cast<QThread*>(&reader));

    reader.stop();
    QVERIFY(reader.wait(1000));
    // After the run the port is gone, and the reopen below shows it was closed.
    QVERIFY(!reader.MainSerial);
    // Closed when the loop ended: the line can be taken again.
    QSerialPort again(near);
    QVERIFY2(again.open(QIODevice::ReadWrite), qPrintable(again.errorString()));
}

QTEST_GUILESS_MAIN(TestSerialThread)
#include "tst_serialthread.moc"
