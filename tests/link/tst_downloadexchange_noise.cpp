// Random bit errors on the line cost no record and store nothing the
// analyzer did not send: every stored record equals, field by field, what
// was sent, the first of every connect included, under the analyzer's own
// machine ID.
#include "exchangerig.h"

#include <QtTest>

using namespace ExchangeRig;

class TestDownloadNoise : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { fx.initTestCase(); }
    void init() { fx.init(); }
    void cleanup() { fx.cleanup(); }

    void randomBitErrors_data();
    void randomBitErrors();

private:
    Fixture fx;
};

void TestDownloadNoise::randomBitErrors_data()
{
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("mayStop");
    for (const char* seed : {"3", "17", "12"})
        QTest::newRow(qPrintable(QString("replies, 5 in 100000 bits, seed %1").arg(seed)))
            << QStringList {"--biterrors", "5", "--seed", seed} << 30 << false;
    // So noisy that a record may fail ten times in a row: the user connects
    // again, as the warning asks.
    for (const char* seed : {"5", "29"})
        QTest::newRow(qPrintable(QString("replies, 10 in 100000 bits, seed %1").arg(seed)))
            << QStringList {"--biterrors", "10", "--seed", seed} << 30 << true;
    for (const char* seed : {"1", "7", "23", "41"})
        QTest::newRow(qPrintable(QString("both directions, 10 in 100000 bits, seed %1").arg(seed)))
            << QStringList {"--biterrors", "10", "--both", "--seed", seed} << 12 << true;
}

void TestDownloadNoise::randomBitErrors()
{
    QFETCH(QStringList, damage);
    QFETCH(int, records);
    QFETCH(bool, mayStop);
    downloadThroughDamage(fx, damage, records, 20, mayStop, true);
}

QTEST_MAIN(TestDownloadNoise)
#include "tst_downloadexchange_noise.moc"
