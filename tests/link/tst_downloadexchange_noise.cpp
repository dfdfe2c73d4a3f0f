// Random bit errors on the line cost no record and store nothing the
// analyzer did not send: every stored record equals, field by field, what
// was sent, the first of every connect included, under the analyzer's own
// machine ID.
#include "exchangerig.h"

#include <QtTest>

using namespace ExchangeRig;

class TestDownloadNoise : public ExchangeTest
{
    Q_OBJECT
private slots:
    void randomBitErrors_data();
    void randomBitErrors();
};

// The rows take minutes together: the build makes one program of each part
// (NOISE_PART 1 to 4), so that no program holds the test run much beyond the
// others.
#ifndef NOISE_PART
#define NOISE_PART 1
#endif

void TestDownloadNoise::randomBitErrors_data()
{
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("mayStop");
    struct Row
    {
        int part;
        const char* name;
        QStringList damage;
        int records;
        bool mayStop;
    };
    QVector<Row> rows;
    for (const char* seed : {"3", "17", "12"})
        rows.append({1, "replies, 5 in 100000 bits, seed %1", {"--biterrors", "5", "--seed", seed}, 30, false});
    // So noisy that a record may fail ten times in a row: the user connects
    // again, as the warning asks.
    for (const char* seed : {"5", "29"})
        rows.append({2, "replies, 10 in 100000 bits, seed %1", {"--biterrors", "10", "--seed", seed}, 30, true});
    // The requests damaged on their way too: acknowledgements lost, requests
    // answered never or as another.
    for (const char* seed : {"1", "7"})
        rows.append({3, "both directions, 10 in 100000 bits, seed %1", {"--biterrors", "10", "--both", "--seed", seed},
            12, true});
    for (const char* seed : {"23", "41"})
        rows.append({4, "both directions, 10 in 100000 bits, seed %1", {"--biterrors", "10", "--both", "--seed", seed},
            12, true});
    for (const Row& row : qAsConst(rows))
        if (row.part == NOISE_PART)
            QTest::newRow(qPrintable(QString(row.name).arg(row.damage.last())))
                << row.damage << row.records << row.mayStop;
}

void TestDownloadNoise::randomBitErrors()
{
    QFETCH(QStringList, damage);
    QFETCH(int, records);
    QFETCH(bool, mayStop);
    downloadThroughDamage(fx, damage, records, 20, mayStop, true, true);
}

QTEST_MAIN(TestDownloadNoise)
#include "tst_downloadexchange_noise.moc"
