// The search dialog against the list it narrows: a species, pet name or pet
// ID typed as the list shows it lists exactly the records that show it, in
// the interface language, whatever patient text the records hold.
#include "indexfixture.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Columns of the list: species, pet name, pet ID.
constexpr int kSpecies = 1;
constexpr int kName = 3;
constexpr int kId = 5;

// Lowers only A to Z, so the test matches case-insensitively for ASCII alone; "o\"HARA" and the
// shown O"Hara both become o"hara, while Cyrillic and Chinese stay as they are.
QString foldAscii(QString text)
{
    for (QChar& c : text)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = c.toLower();
    return text;
}

} // namespace

class TestPatientfind : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatTheListShows_data();
    void findsWhatTheListShows();
};

void TestPatientfind::findsWhatTheListShows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");

    QTest::newRow("English species") << "English" << kSpecies << "Dog";
    QTest::newRow("English species of another stored word") << "English" << kSpecies << "Cat";
    QTest::newRow("English species in lower case") << "English" << kSpecies << "dog";
    QTest::newRow("Russian species") << "Russian" << kSpecies << "Собака";
    QTest::newRow("Italian species") << "Italian" << kSpecies << "Coniglio";
    QTest::newRow("pet name of a repeated key") << "English" << kName << "Max";
    QTest::newRow("pet name with an escaped quote") << "English" << kName << "o\"HARA";
    QTest::newRow("pet name beyond ASCII") << "Russian" << kName << "小白";
    // The stored id starts with an escaped NUL, so PET-7 is only a part of the shown text.
    QTest::newRow("pet ID after an escaped NUL") << "English" << kId << "PET-7";
    QTest::newRow("pet ID with a backslash") << "Italian" << kId << "q\\9";
}

void TestPatientfind::findsWhatTheListShows()
{
    QFETCH(QString, language);
    QFETCH(int, column);
    QFETCH(QString, text);

    IndexFixture fx;
    // Patient texts with escapes, a repeated name key and words beyond ASCII; the expected ids
    // come from what the list shows, not from this table.
    const struct
    {
        const char *species, *patient;
    } records[] = {
        {"犬", R"({"division":"犬","name":"Rex","id":"P-1"})"},
        {"狗", R"({"division":"狗","name":"Buddy","id":"P-2"})"},
        {"猫", R"({"division":"猫","name":"Rex","id":"P-3","name":"Max"})"},
        {"犬", R"({"division":"犬","name":"Bella","id":"\u0000PET-7"})"},
        {"猫", R"({"division":"猫","name":"O\"Hara","id":"Q\\9"})"},
        {"兔", R"({"division":"兔","name":"Émile 小白","id":"Ж-5"})"},
        {"Dog", R"({"division":"Dog","name":"Lucky","id":"P-7"})"},
    };
    // A day apart from 5 March, all within 2024, so the search's full-year range covers every
    // record.
    const QDateTime first(QDate(2024, 3, 5), QTime(10, 0));
    int n = 0;
    for (const auto& r : records) {
        PanelChkResult record = IndexFixture::record(first.addDays(n++));
        record.speciesname = QString::fromUtf8(r.species);
        record.patientinfo = QString::fromUtf8(r.patient);
        QVERIFY(fx.addRecord(record));
    }
    // Set before the window is made, so the list is built in this language.
    CurrentLanguage::setLanguage(language);
    auto w = fx.window();
    auto* list = w->findChild<QTableWidget*>(QStringLiteral("tableWidget"));
    // Every record must be listed before the search narrows it.
    QCOMPARE(list->rowCount(), n);

    QList<int> showing;
    for (int row = 0; row < list->rowCount(); ++row) {
        const QString shown = list->item(row, column)->text();
        // A species must match the whole shown text, a name or id only a part of it, in both cases
        // with ASCII case ignored.
        if (column == kSpecies ? foldAscii(shown) == foldAscii(text) : foldAscii(shown).contains(foldAscii(text)))
            showing << list->item(row, 0)->text().toInt();
    }
    // At least one row must show the text, or the search result would prove nothing.
    QVERIFY(!showing.isEmpty());

    auto* find = w->findChild<Patientfind*>();
    find->show();
    find->findChild<QDateEdit*>(QStringLiteral("startchkdate"))->setDate(QDate(2024, 1, 1));
    find->findChild<QDateEdit*>(QStringLiteral("endchkdate"))->setDate(QDate(2024, 12, 31));
    // The search field that goes with the list column.
    const char* field = column == kSpecies ? "speciesname" : column == kName ? "patientinfoname" : "patientinfoid";
    find->findChild<QLineEdit*>(QLatin1String(field))->setText(text);
    QTest::mouseClick(find->findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
    // The search must list exactly those records, in the same order.
    QCOMPARE(IndexFixture::listedIds(*w), showing);
}

QTEST_MAIN(TestPatientfind)
#include "tst_patientfind.moc"
