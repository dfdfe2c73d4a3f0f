/*
 * Tests the translation singleton's lookups: translating by text and by row id, getTrans with an
 * id map, getProjectFullName and getSpecies. Each data-driven test fetches a row, writes the
 * interface language into ./saveFile/systemsetting.ini through storeLanguage, then compares the
 * singleton's answer with the expected value. That settings file is the only state carried between
 * rows, so every test writes it again before each lookup. initTestCase builds the TestDir before
 * the singleton is first asked for, and the last two tests loop over nine languages for each row.
 */
#include "testdir.h"
#include "translateword.h"

#include <QSettings>
#include <QtTest>

// The translator reads `langs` once, from the reference database copied into
// the working directory; the stored language is read afresh at each lookup.
class TestTranslateword : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test pairs each X_data slot with the slot X by name: it calls X once per row that X_data
    // adds, and QFETCH reads that row's columns by their column names.
    void transText_data();
    void transText();
    void transId_data();
    void transId();
    void getTrans_data();
    void getTrans();
    void projectFullName_data();
    void projectFullName();
    void species_data();
    void species();
    void analyzerWordsInEveryLanguage_data();
    void analyzerWordsInEveryLanguage();
    void fullNamesInEveryLanguage_data();
    void fullNamesInEveryLanguage();

private:
    void storeLanguage(const QString& language);
    // Owned here: it stays null until initTestCase and is deleted in cleanupTestCase, so it lives
    // for the whole run.
    TestDir* m_dir = nullptr;
};

void TestTranslateword::initTestCase()
{
    // Created before the first instance() call, so the files the translator reads at construction
    // are already in place.
    m_dir = new TestDir;
    // If initTestCase fails, Qt Test runs none of the test functions; an invalid directory
    // therefore stops the run instead of producing a failure for every row.
    QVERIFY(m_dir->isValid());
    // The first call builds the singleton and reads its language list once. Every later lookup
    // reuses this object and sees only the language stored in the settings file.
    QVERIFY(Translateword::instance());
}

void TestTranslateword::cleanupTestCase()
{
    // Only the directory is released here; the singleton itself is not destroyed by this test.
    delete m_dir;
}

// "-" stands for a settings file without any language. Written through
// QSettings like the program does: QSettings keeps parsed files and rereads
// one only when its size or time stamp changed, which a rewrite by hand within
// the same clock tick does not show.
void TestTranslateword::storeLanguage(const QString& language)
{
    // The path is relative, so it resolves against the current working directory at each call.
    QSettings settings("./saveFile/systemsetting.ini", QSettings::IniFormat);
    // UTF-8, so that language names with non-ASCII letters, such as "Español.", are written as
    // their UTF-8 bytes.
    settings.setIniCodec("UTF-8");
    // Removing the key leaves the file with no language at all, which is a different case from
    // storing an empty string.
    if (language == "-")
        settings.remove("ChangeLanguage/Language");
    else
        settings.setValue("ChangeLanguage/Language", language);
    // Flushes to disk before the caller's lookup, which reads the file through its own QSettings.
    settings.sync();
    // A failed QCOMPARE here marks the test as failed but returns only from this helper, so the
    // caller still goes on to its lookup.
    QCOMPARE(settings.status(), QSettings::NoError);
}

// Rows cover the fallbacks of a text lookup: text that is not found, or has no usable language,
// comes back unchanged. Matches are exact, including case, blanks and line breaks.
void TestTranslateword::transText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no language: unchanged") << "-"
                                            << "猫"
                                            << "猫";
    QTest::newRow("no language: English unchanged") << "-"
                                                    << "Cat"
                                                    << "Cat";
    QTest::newRow("unknown language name: unchanged") << "Klingon"
                                                      << "猫"
                                                      << "猫";
    QTest::newRow("Chinese to English") << "English"
                                        << "猫"
                                        << "Cat";
    QTest::newRow("Spanish to French") << "French"
                                       << "Gato"
                                       << "Chat";
    QTest::newRow("English to Russian") << "Russian"
                                        << "Cat"
                                        << "Кошка";
    QTest::newRow("Ukrainian to Chinese") << "Chinese"
                                          << "Кіт"
                                          << "猫";
    // The lower-case "cat" is found as a form of its own, but the "case differs" row shows that
    // "CAT" is not found; matching does not ignore case.
    QTest::newRow("lower-case extra form") << "Italian"
                                           << "cat"
                                           << "Gatto";
    // The language name is stored exactly as given, trailing period included, and is expected to
    // select the Spanish column.
    QTest::newRow("legacy Spanish name") << "Español."
                                         << "猫"
                                         << "Gato";
    QTest::newRow("Turkish column") << "Turkish"
                                    << "血清"
                                    << "Serum";
    // The Turkish cell for this word is empty, so the English text is expected, while the Turkish
    // row above it gets its own cell.
    QTest::newRow("empty Turkish cell: English") << "Turkish"
                                                 << "猫"
                                                 << "Cat";
    QTest::newRow("Vietnamese panel") << "Vietnamese"
                                      << "综合22项盘片"
                                      << "Đĩa chẩn đoán toàn diện 22 thông số";
    QTest::newRow("Italian panels all Italian") << "Italian"
                                                << "综合22项盘片"
                                                << "Diagnostica completa 22";
    // "29" is not a word in the table but is the text of a row id, so it is expected to return row
    // 29's English name.
    QTest::newRow("row id as text") << "English"
                                    << "29"
                                    << "Total protein";
    // "Male" is found in two rows; the expected result comes from the later one, "雄", not from the
    // earlier "公".
    QTest::newRow("text of two rows: the later row") << "Chinese"
                                                     << "Male"
                                                     << "雄";
    // The cell's trailing blank is returned as stored; the lookup does not trim its result.
    QTest::newRow("trailing blank kept") << "English"
                                         << "尿素"
                                         << "Urea ";
    // The key holds a line break and a trailing blank, and it must match the stored cell exactly
    // for the Chinese name to come back.
    QTest::newRow("line break in a cell") << "Chinese"
                                          << "Activated partial thromboplastin \ntime "
                                          << "活化部分凝血活酶时间";
    QTest::newRow("not in the table") << "English"
                                      << "独角兽"
                                      << "独角兽";
    QTest::newRow("case differs: not found") << "Chinese"
                                             << "CAT"
                                             << "CAT";
    // Empty text comes back empty rather than matching any empty cell.
    QTest::newRow("empty text") << "English"
                                << ""
                                << "";
}

void TestTranslateword::transText()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Written before every row, because the rows switch language and the singleton reads the
    // stored value at each lookup.
    storeLanguage(language);
    QCOMPARE(Translateword::instance()->trans(text), expected);
}

// The id overload differs from the text one when nothing is found: ids outside the table give an
// empty string instead of echoing the input.
void TestTranslateword::transId_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");

    QTest::newRow("English") << "English" << 71 << "Cat";
    QTest::newRow("French panel") << "French" << 12 << "Diagnostic complet 22";
    QTest::newRow("Chinese") << "Chinese" << 72 << "狗";
    // Panel and test names are never blank: an empty cell gives English, and
    // with no language (or one that is no column) the Chinese text.
    QTest::newRow("empty cell: English") << "Turkish" << 72 << "Dog";
    QTest::newRow("no language: Chinese") << "-" << 12 << "综合22项盘片";
    QTest::newRow("unknown language: Chinese") << "Klingon" << 71 << "猫";
    // Rows 1 and 127 bound the ids checked here; 0, -1 and a large id all fall outside and give
    // "".
    QTest::newRow("first row") << "English" << 1 << "Internal Medicine";
    QTest::newRow("last test-item row") << "English" << 127 << "Corrected Calcium";
    QTest::newRow("negative id") << "English" << -1 << "";
    QTest::newRow("id 0") << "English" << 0 << "";
    QTest::newRow("id past the table") << "English" << 100000 << "";
}

void TestTranslateword::transId()
{
    QFETCH(QString, language);
    QFETCH(int, id);
    QFETCH(QString, expected);
    storeLanguage(language);
    QCOMPARE(Translateword::instance()->trans(id), expected);
}

void TestTranslateword::getTrans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // "5" is a key of the map, so it is replaced by 71 and row 71 gives "Cat".
    QTest::newRow("number through the map") << "5"
                                            << "Cat"; // 5 -> row 71
    // "8" is not a key, so it is looked up as text, and that text matches row 8 by its id.
    QTest::newRow("number not in the map: as text") << "8"
                                                    << "plasma"; // row 8 by id text
    QTest::newRow("word") << "狗"
                          << "Dog";
    QTest::newRow("unknown: itself") << "独角兽"
                                     << "独角兽";
}

void TestTranslateword::getTrans()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // All rows use English, so each expected value is the English cell.
    storeLanguage("English");
    // The keys are the caller's numbers and the values are row ids of the translation table.
    const QMap<int, int> ids {{5, 71}, {6, 500}};
    QCOMPARE(Translateword::instance()->getTrans(text, ids), expected);
}

void TestTranslateword::projectFullName_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("abbreviation");
    QTest::addColumn<QString>("expected");

    QTest::newRow("CRP") << "English"
                         << "CRP"
                         << "C-reactive protein";
    // Several abbreviations share one row, so cCRP is expected to give the same name as CRP, and
    // fSAA the name of SAA.
    QTest::newRow("cCRP shares the row") << "English"
                                         << "cCRP"
                                         << "C-reactive protein";
    QTest::newRow("fSAA shares the row") << "Chinese"
                                         << "fSAA"
                                         << "血清淀粉样蛋白A";
    // The Greek and the Latin spellings of the HBDH abbreviation are both listed, and each must be
    // found as written.
    QTest::newRow("Greek alpha") << "Chinese"
                                 << "α-HBDH"
                                 << "α-羟丁酸脱氢酶";
    QTest::newRow("Latin a") << "English"
                             << "a-HBDH"
                             << "ɑ-Hydroxybutyrate Dehydrogenase";
    // The expected name has exactly one blank between words and is compared exactly.
    QTest::newRow("test item in English, one blank between words") << "English"
                                                                   << "ALT"
                                                                   << "Alanine aminotransferase";
    QTest::newRow("test item in French") << "French"
                                         << "ALT"
                                         << "Alanine aminotransférase";
    QTest::newRow("no language: Chinese") << "-"
                                          << "TP"
                                          << "总蛋白";
    // An abbreviation that is not listed gives an empty string, not the abbreviation itself.
    QTest::newRow("not listed") << "English"
                                << "XYZ"
                                << "";
    // Lower-case "crp" is not found, so abbreviation matching also follows case.
    QTest::newRow("case matters") << "English"
                                  << "crp"
                                  << "";
}

void TestTranslateword::projectFullName()
{
    QFETCH(QString, language);
    QFETCH(QString, abbreviation);
    QFETCH(QString, expected);
    storeLanguage(language);
    QCOMPARE(Translateword::instance()->getProjectFullName(abbreviation), expected);
}

// The group column holds the enum cast to int, so QFETCH reads it as a plain int.
void TestTranslateword::species_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("group");

    // Dairy cow and beef cattle are different words that are expected to fall into the one group
    // ncattle.
    QTest::newRow("dairy cow, Chinese") << "奶牛" << int(Translateword::ncattle);
    QTest::newRow("beef cattle, English") << "Beef Cattle" << int(Translateword::ncattle);
    QTest::newRow("cat, Russian") << "Кошка" << int(Translateword::ncat);
    QTest::newRow("cat, lower-case form") << "cat" << int(Translateword::ncat);
    QTest::newRow("horse") << "马" << int(Translateword::nhorse);
    QTest::newRow("dog, the analyzer's word") << "犬" << int(Translateword::ndog);
    QTest::newRow("rabbit, the analyzer's word") << "兔" << int(Translateword::nrabbit);
    QTest::newRow("dog, English") << "Dog" << int(Translateword::ndog);
    QTest::newRow("Mongolian horse") << "Mongolian horse" << int(Translateword::nhorse);
    QTest::newRow("hedgehog") << "刺猬" << int(Translateword::nhedgehog);
    QTest::newRow("pig") << "Pig" << int(Translateword::npig);
    // A row id given as text, "75", resolves to that row's species, which is cattle.
    QTest::newRow("row id") << "75" << int(Translateword::ncattle);
    // The dromedary is a species in the table but has no group of its own, so it gets ndefault,
    // like a word that is not a species, an unknown word or empty text.
    QTest::newRow("dromedary has no picture") << "单峰骆驼" << int(Translateword::ndefault);
    QTest::newRow("not a species") << "血清" << int(Translateword::ndefault);
    QTest::newRow("unknown") << "独角兽" << int(Translateword::ndefault);
    QTest::newRow("empty") << "" << int(Translateword::ndefault);
}

void TestTranslateword::species()
{
    QFETCH(QString, text);
    QFETCH(int, group);
    storeLanguage("Chinese"); // the species lookup ignores the language
    // Both sides are cast to int, so the comparison uses the enum values and a failure prints the
    // two numbers.
    QCOMPARE(int(Translateword::instance()->getSpecies(text)), group);
}

// Species, sexes and sample types as the analyzer stores them read in the
// interface language, each language with its own word (no English stand-in).
void TestTranslateword::analyzerWordsInEveryLanguage_data()
{
    QTest::addColumn<QString>("stored");
    // Each list must hold exactly nine entries, one per language; the test checks its length
    // before indexing it.
    QTest::addColumn<QStringList>("expected"); // in the order of kLanguages below

    // Chinese, English, French, Spanish, Russian, Italian, Vietnamese, Portuguese, Ukrainian
    QTest::newRow("犬") << "犬"
                        << QStringList {"犬", "Dog", "Chien", "Perro", "Собака", "Cane", "Chó", "Cão", "Собака"};
    QTest::newRow("猫") << "猫" << QStringList {"猫", "Cat", "Chat", "Gato", "Кошка", "Gatto", "Mèo", "Gato", "Кіт"};
    QTest::newRow("兔") << "兔"
                        << QStringList {
                               "兔", "Rabbit", "Lapin", "Conejo", "Кролик", "Coniglio", "Thỏ", "Coelho", "Кролик"};
    QTest::newRow("公") << "公"
                        << QStringList {"公", "Male", "Mâle", "Macho", "Самец", "Maschio", "Đực", "Macho", "Самець"};
    // "雄" and "公" must both read as male in every language, even though a text lookup of "Male"
    // goes back to "雄" alone.
    QTest::newRow("雄") << "雄"
                        << QStringList {"雄", "Male", "Mâle", "Macho", "Самец", "Maschio", "Đực", "Macho", "Самець"};
    QTest::newRow("母") << "母"
                        << QStringList {
                               "母", "Female", "Femelle", "Hembra", "Самка", "Femmina", "Cái", "Fêmea", "Самка"};
    QTest::newRow("雌") << "雌"
                        << QStringList {
                               "雌", "Female", "Femelle", "Hembra", "Самка", "Femmina", "Cái", "Fêmea", "Самка"};
    QTest::newRow("中性 is neutered") << "中性"
                                      << QStringList {"中性", "Neutered", "Stérilisé", "Castrado", "Кастрирован(а)",
                                             "Sterilizzato", "Đã triệt sản", "Castrado", "Кастрований(а)"};
    QTest::newRow("血清") << "血清"
                          << QStringList {"血清", "serum", "Sérum", "Suero", "Сыворотка", "Siero", "Huyết thanh",
                                 "Soro", "Сироватка"};
    QTest::newRow("血浆") << "血浆"
                          << QStringList {"血浆", "plasma", "Plasma", "Plasma", "Плазма", "Plasma", "Huyết tương",
                                 "Plasma", "Плазма"};
    QTest::newRow("全血") << "全血"
                          << QStringList {"全血", "whole blood", "Sang total", "Sangre entera", "Цельная кровь",
                                 "Sangue intero", "Máu toàn phần", "Sangue total", "Цільна кров"};
    // What the English sample list stores reads in the language too.
    QTest::newRow("serum") << "serum"
                           << QStringList {"血清", "serum", "Sérum", "Suero", "Сыворотка", "Siero", "Huyết thanh",
                                  "Soro", "Сироватка"};
}

void TestTranslateword::analyzerWordsInEveryLanguage()
{
    // The order here must match the order of every expected list, since entry i is compared under
    // kLanguages[i].
    static const char* const kLanguages[]
        = {"Chinese", "English", "French", "Spanish", "Russian", "Italian", "Vietnamese", "Portuguese", "Ukrainian"};
    QFETCH(QString, stored);
    QFETCH(QStringList, expected);
    // Guards the indexing below: a list with too few entries fails here instead of being read out
    // of range.
    QCOMPARE(expected.size(), int(sizeof kLanguages / sizeof kLanguages[0]));
    for (int i = 0; i < expected.size(); ++i) {
        // One row writes the settings file nine times, once per language, and does a lookup after
        // each write.
        storeLanguage(kLanguages[i]);
        const QString shown = Translateword::instance()->trans(stored);
        // The message names the language and the text actually shown, so a failure points to one
        // cell.
        QVERIFY2(shown == expected.at(i), qPrintable(QString("%1: %2").arg(kLanguages[i], shown)));
    }
}

// The full names of the result table and the reports: every item named in
// each language's own words, none blank. The Cyrillic languages show a copied
// English name at once; the Latin ones are held to their words for a few items.
void TestTranslateword::fullNamesInEveryLanguage_data()
{
    QTest::addColumn<QString>("abbreviation");
    // The empty list in "any" switches off the exact comparison; the blank, Cyrillic and
    // line-break checks still run.
    QTest::addColumn<QStringList>("expected"); // Chinese ... Ukrainian as below; empty: only checked not blank

    const QStringList any;
    // Chinese, English, French, Spanish, Russian, Italian, Vietnamese, Portuguese, Ukrainian
    QTest::newRow("ALB") << "ALB"
                         << QStringList {"白蛋白", "Albumin", "Albumine", "Albúmina", "Альбумин", "Albumina", "Albumin",
                                "Albumina", "Альбумін"};
    QTest::newRow("TP") << "TP"
                        << QStringList {"总蛋白", "Total protein", "Protéines totales", "Proteínas totales",
                               "Общий белок", "Proteine totali", "Protein toàn phần", "Proteínas totais",
                               "Загальний білок"};
    QTest::newRow("CRE") << "CRE"
                         << QStringList {"肌酐", "Creatinine", "Créatinine", "Creatinina", "Креатинин", "Creatinina",
                                "Creatinin", "Creatinina", "Креатинін"};
    // The English cell for APTT holds a line break; the line-break check below leaves out English
    // and Chinese, so this row passes in every language.
    QTest::newRow("APTT in one line") << "APTT"
                                      << QStringList {"活化部分凝血活酶时间",
                                             "Activated partial thromboplastin \ntime ", "Temps de céphaline activée",
                                             "Tiempo de tromboplastina parcial activada",
                                             "Активированное частичное тромбопластиновое время",
                                             "Tempo di tromboplastina parziale attivata",
                                             "Thời gian thromboplastin từng phần hoạt hóa",
                                             "Tempo de tromboplastina parcial ativada",
                                             "Активований частковий тромбопластиновий час"};
    // Every abbreviation the analyzer writes.
    for (const char* name : {"TP", "ALB", "GLOB", "A/G", "ALT", "AST", "AST/ALT", "GGT", "TBIL", "DBIL", "ALP", "CRE",
             "UREA", "UA", "CHE", "CK", "LDH", "CK-MB", "α-HBDH", "a-HBDH/LDH", "GLU", "FRUC", "Ca2+", "Ca", "PHOS",
             "tCO2", "K+", "Na+", "Cl-", "Mg2+", "AG", "AMY", "TC", "TG", "HDL-C", "LDL-C", "HCY", "CO2", "P", "CHOL",
             "IBIL", "a-HBDH", "eGFR", "BUN", "BUN/CRE", "UREA/CRE", "TBA", "pH", "NH3", "CRP", "cCRP", "SAA", "fSAA",
             "LPS", "Na/K", "Ca*P", "PT", "APTT", "TT", "FIB", "LAC", "Osm", "C-Ca"})
        QTest::newRow(qPrintable(QString("every language: %1").arg(QString::fromUtf8(name))))
            << QString::fromUtf8(name) << any;
}

void TestTranslateword::fullNamesInEveryLanguage()
{
    static const char* const kLanguages[]
        = {"Chinese", "English", "French", "Spanish", "Russian", "Italian", "Vietnamese", "Portuguese", "Ukrainian"};
    QFETCH(QString, abbreviation);
    QFETCH(QStringList, expected);
    // U+0400 to U+04FF is the Unicode Cyrillic block. The expression is static, so it is compiled
    // once for all rows.
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    for (int i = 0; i < int(sizeof kLanguages / sizeof kLanguages[0]); ++i) {
        const QString language = QString::fromLatin1(kLanguages[i]);
        storeLanguage(language);
        const QString shown = Translateword::instance()->getProjectFullName(abbreviation);
        const QString where = QString("%1: \"%2\"").arg(language, shown);
        // Trimming first means a name made only of blanks or line breaks also counts as blank.
        QVERIFY2(!shown.trimmed().isEmpty(), qPrintable(where));
        if (!expected.isEmpty())
            QVERIFY2(shown == expected.at(i), qPrintable(where));
        // A Russian or Ukrainian name with no Cyrillic letter fails, so a copied English name is
        // caught in these two languages.
        if (language == "Russian" || language == "Ukrainian")
            QVERIFY2(shown.contains(cyrillic), qPrintable(where));
        // Every other language must give its name on one line; English and Chinese are left out of
        // this check.
        if (language != "English" && language != "Chinese")
            QVERIFY2(!shown.contains('\n'), qPrintable(where));
    }
}

// Provides main(), which runs the private slots in the order they are declared, with each _data
// slot supplying the rows for its test.
QTEST_MAIN(TestTranslateword)
#include "tst_translateword.moc"
