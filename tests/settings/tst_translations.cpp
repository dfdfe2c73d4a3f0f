// The translation files as they ship. A text left unfinished shows Chinese in
// the middle of another language; a translation that drops a placeholder or a
// line break shows "%1" or loses the value the code appends; a High or Low
// word that differs from the clinical tables' words leaves the report's
// clinical-significance section empty; a language item that is not the
// language's own name is not found by its speakers.

#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "language.h"
#include "testdir.h"

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type;
    // A message counted with %n has one form per plural of the language.
    QStringList forms;
};

QVector<Message> readTs(const QString& path, QString* error)
{
    QVector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message {context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != QLatin1String("translation")) {
                if (xml.hasError())
                    break;
                if (xml.isCharacters())
                    message.translation += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.forms << xml.readElementText();
            }
            if (!message.forms.isEmpty())
                message.translation = message.forms.join(QLatin1Char(' '));
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// What a translation has to carry over from its source: placeholders, line
// breaks, mnemonics and the names of shortcut keys.
QStringList kept(const QString& text)
{
    static const QRegularExpression token(QStringLiteral("%\\d+|%n|\\n|&[^&\\s]|\\bF\\d+\\b|\\bCtrl\\b"));
    QStringList found;
    auto it = token.globalMatch(text);
    while (it.hasNext()) {
        QString match = it.next().captured();
        if (match.startsWith(QLatin1Char('&')))
            match = QStringLiteral("&");
        found << match;
    }
    found.sort();
    return found;
}

QString sourceDir()
{
    return qEnvironmentVariable("VCD_SOURCE_DIR");
}

} // namespace

class tst_translations : public QObject
{
    Q_OBJECT

private slots:
    void everyTextTranslatedWithItsPlaceholders_data();
    void everyTextTranslatedWithItsPlaceholders();
    void levelWordsAreTheClinicalTablesWords_data();
    void levelWordsAreTheClinicalTablesWords();
    void languageItemsNameEachLanguageInItself();
    void glossaryTermsInEveryMessage_data();
    void glossaryTermsInEveryMessage();
};

void tst_translations::everyTextTranslatedWithItsPlaceholders_data()
{
    QTest::addColumn<QString>("file");
    for (const char* code : {"CN", "EN", "FR", "SP", "RU", "IT", "VI", "PO", "UK"})
        QTest::newRow(code) << QStringLiteral("Translate_%1.ts").arg(QLatin1String(code));
    // Qt's own dialog texts in a language the system's Qt does not translate.
    QTest::newRow("Qt's dialogs, VI") << QStringLiteral("qtbase_vi.ts");
}

void tst_translations::everyTextTranslatedWithItsPlaceholders()
{
    QFETCH(QString, file);
    QString error;
    const QVector<Message> messages = readTs(sourceDir() + QStringLiteral("/translations/") + file, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());

    QStringList faults;
    for (const Message& message : messages) {
        const QString where = QStringLiteral("[%1] %2").arg(message.context, message.source);
        const QStringList texts = message.forms.isEmpty() ? QStringList {message.translation} : message.forms;
        for (const QString& text : texts) {
            if (!message.type.isEmpty() || text.trimmed().isEmpty())
                faults << where + QStringLiteral(": not translated");
            else if (kept(message.source) != kept(text))
                faults << where
                        + QStringLiteral(": %1 became %2")
                              .arg(kept(message.source).join(QLatin1Char(' ')), kept(text).join(QLatin1Char(' ')));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_translations::levelWordsAreTheClinicalTablesWords_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("low");
    QTest::newRow("English") << "EN"
                             << "High"
                             << "Low";
    QTest::newRow("French") << "FR"
                            << "Élevé"
                            << "Faible";
    QTest::newRow("Spanish") << "SP"
                             << "Alto"
                             << "Bajo";
    QTest::newRow("Russian") << "RU"
                             << "Высокие показатели"
                             << "Низкие показатели";
    QTest::newRow("Italian") << "IT"
                             << "Alto"
                             << "Basso";
    QTest::newRow("Vietnamese") << "VI"
                                << "Cao"
                                << "Thấp";
    QTest::newRow("Portuguese") << "PO"
                                << "Alto"
                                << "Baixo";
    QTest::newRow("Ukrainian") << "UK"
                               << "Високий"
                               << "Низький";
}

// The report finds a result's clinical texts by these words, and the
// clinical editor preselects a stored row's word by them.
void tst_translations::levelWordsAreTheClinicalTablesWords()
{
    QFETCH(QString, code);
    QFETCH(QString, high);
    QFETCH(QString, low);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("Translate_%1.qm").arg(code), qEnvironmentVariable("VCD_BIN_DIR")));
    for (const char* context : {"T", "Clinical"}) {
        QCOMPARE(translator.translate(context, "高"), high);
        QCOMPARE(translator.translate(context, "低"), low);
    }
}

void tst_translations::languageItemsNameEachLanguageInItself()
{
    TestDir dir;
    Language dialog;
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("curlanguage"));
    QVERIFY(combo);
    for (int i = 0; i < combo->count(); ++i) {
        const QString item = combo->itemText(i);
        const QString name = Language::languageForItem(item);
        QVERIFY2(!name.isEmpty(), qPrintable(item));
        if (name == QLatin1String("English") || name == QLatin1String("Chinese"))
            continue; // Qt calls them "American English" and "中文"
        QLocale::Language language = QLocale::AnyLanguage;
        for (int l = QLocale::C; l <= QLocale::LastLanguage; ++l) {
            if (QLocale::languageToString(QLocale::Language(l)) == name)
                language = QLocale::Language(l);
        }
        QVERIFY2(language != QLocale::AnyLanguage, qPrintable(name));
        const QString own = QLocale(language).nativeLanguageName();
        // Qt adds the country to some names ("español de España").
        QVERIFY2(own.startsWith(item, Qt::CaseInsensitive), qPrintable(item + QStringLiteral(" / ") + own));
    }
}

// The fixed terms of translations/glossary.md. Each message whose source holds
// the Chinese term (or, for a whole label, is the term) uses the language's
// word, so a dialog cannot call the analyzer "устройство" while the rest of
// the program says "прибор". Matched without case; a word given short
// ("strument") covers its plural.
void tst_translations::glossaryTermsInEveryMessage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("terms");
    // Chinese term, whole label only, then the word of the language.
    struct term
    {
        const char* source;
        bool whole;
        const char* words[8]; // EN FR SP RU IT VI PO UK
    };
    static const term terms[] = {
        {"设备", false, {"device", "appareil", "equipo", "прибор", "strument", "thiết bị", "equipamento", "прилад"}},
        {"样本编号", false,
            {"Sample No.", "N° d'échantillon", "N.º de muestra", "№ образца", "N. campione", "Số mẫu", "Nº da amostra",
                "№ зразка"}},
        {"打印预览", true,
            {"Print preview", "Aperçu", "Vista previa", "Предпросмотр", "Anteprima", "Xem trước",
                "Visualizar impressão", "Попередній перегляд"}},
        {"软件信息", true,
            {"Software information", "À propos du logiciel", "Acerca del programa", "О программе",
                "Informazioni software", "Thông tin phần mềm", "Sobre o software", "Про програму"}},
        {"数据备份", true,
            {"Back up data", "Sauvegarder les données", "Hacer copia de seguridad", "Создать резервную копию",
                "Esegui backup dei dati", "Sao lưu dữ liệu", "Fazer backup dos dados", "Створити резервну копію"}},
        {"中性", true,
            {"Neutered", "Stérilisé", "Castrado", "Кастрирован(а)", "Sterilizzato", "Đã triệt sản", "Castrado",
                "Кастрований(а)"}},
        {"获取网络数据", true,
            {"Fetch cloud data", "Récupérer du cloud", "Obtener datos de la nube", "Загрузить из облака",
                "Scarica dal cloud", "Lấy dữ liệu đám mây", "Obter dados da nuvem", "Завантажити з хмари"}},
    };
    const char* codes[] = {"EN", "FR", "SP", "RU", "IT", "VI", "PO", "UK"};
    for (int c = 0; c < 8; ++c) {
        QStringList list;
        for (const term& t : terms)
            list << QString::fromUtf8(t.source) + QLatin1Char('\t') + QLatin1String(t.whole ? "whole" : "part")
                    + QLatin1Char('\t') + QString::fromUtf8(t.words[c]);
        QTest::newRow(codes[c]) << QString::fromLatin1(codes[c]) << list;
    }
}

void tst_translations::glossaryTermsInEveryMessage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, terms);
    QString error;
    const QVector<Message> messages
        = readTs(sourceDir() + QStringLiteral("/translations/Translate_%1.ts").arg(code), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The analyzer's serial number is a number, not the device: 设备序列号, 设备号.
    const QRegularExpression serial(QStringLiteral("设备(序列)?号"));
    QStringList faults;
    for (const QString& entry : terms) {
        const QStringList parts = entry.split(QLatin1Char('\t'));
        const QString& source = parts.at(0);
        const bool whole = parts.at(1) == QLatin1String("whole");
        const QString& word = parts.at(2);
        for (const Message& message : messages) {
            QString text = message.source;
            text.remove(serial);
            const QString label = QString(text).remove(QRegularExpression(QStringLiteral("[：:]$")));
            if (whole ? label != source : !text.contains(source))
                continue;
            if (!message.translation.contains(word, Qt::CaseInsensitive))
                faults << QStringLiteral("[%1] %2: %3 (wants %4)")
                              .arg(message.context, message.source, message.translation, word);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
