#pragma once

// Shared set-up of the report tests: a working folder with the clinic's
// settings, the logo copies the main window makes at start, a local store
// whose clinical tables hold the shipped texts, the interface language with
// its translation, a sample record, and readers for the PDF and .xlsx files
// the report writes.

#include "printreport.h"
#include "testdir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSizeF>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>

#include <memory>

namespace ReportFixture {

inline QString sourceDir()
{
    const QString fromEnv = qEnvironmentVariable("VCD_SOURCE_DIR");
    return fromEnv.isEmpty() ? QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../..") : fromEnv;
}

inline QString binDir()
{
    return qEnvironmentVariable("VCD_BIN_DIR", QCoreApplication::applicationDirPath());
}

// Output of a command line tool; an empty text when it cannot run.
inline QString run(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000)) {
        if (exitCode)
            *exitCode = -1;
        return QString();
    }
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Text of a PDF, page by page (pdftotext puts a form feed between pages).
// NFKC folds the CJK radicals that pdftotext gives for some shared glyphs
// (⼼ for 心) back into the ideographs.
inline QStringList pdfPages(const QString& path)
{
    QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
                       .normalized(QString::NormalizationForm_KC);
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Page size in points of the first page, from pdfinfo.
inline QSizeF pdfPageSize(const QString& path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

inline int pdfPageCount(const QString& path)
{
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// One member of an .xlsx package.
inline QString xlsxPart(const QString& path, const QString& member)
{
    return run(QStringLiteral("unzip"), {QStringLiteral("-p"), path, member});
}

// The language files of context "T" and the clinical tables by language.
struct language
{
    const char* name; // as stored in systemsetting.ini
    const char* code; // Translate_XX
    const char* table;
};

inline const language& languageByName(const QString& name)
{
    static const language all[] = {
        {"Chinese", "CN", "clinical"},
        {"English", "EN", "clinical_en"},
        {"French", "FR", "clinical_fr"},
        {"Spanish", "SP", "clinical_sp"},
        {"Russian", "RU", "clinical_ru"},
        {"Italian", "IT", "clinical_it"},
        {"Vietnamese", "VI", "clinical_vi"},
        {"Portuguese", "PO", "clinical_po"},
        {"Ukrainian", "UK", "clinical_uk"},
    };
    for (const language& l : all)
        if (name == QLatin1String(l.name))
            return l;
    return all[0];
}

// A working folder prepared as the program leaves it after start-up.
class Env
{
public:
    explicit Env(const QString& languageName = QStringLiteral("Chinese"))
    {
        QDir().mkpath(QStringLiteral("saveFile"));
        setClinic(QStringLiteral("安心宠物医院"), QStringLiteral("北京市朝阳区宠物路8号"),
            QStringLiteral("010-12345678"), QStringLiteral("clinic@example.com"));
        QFile::copy(QStringLiteral(":/images/logo_board.png"), QStringLiteral("print_logo.png"));
        QFile::copy(QStringLiteral(":/images/logo_zb.png"), QStringLiteral("print_logo_zb.png"));
        openStore();
        setLanguage(languageName);
    }

    ~Env()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
        {
            QSqlDatabase db = QSqlDatabase::database();
            db.close();
        }
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }

    TestDir& dir() { return m_dir; }

    void setClinic(const QString& name, const QString& address, const QString& phone, const QString& email)
    {
        QSettings settings(QStringLiteral("./saveFile/hospital.ini"), QSettings::IniFormat);
        settings.setIniCodec("UTF8");
        settings.beginGroup(QStringLiteral("systemCfg"));
        settings.setValue(QStringLiteral("hospital"), name);
        settings.setValue(QStringLiteral("address"), address);
        settings.setValue(QStringLiteral("phone"), phone);
        settings.setValue(QStringLiteral("email"), email);
        settings.endGroup();
    }

    // Stores the language (so the clinical table follows it) and installs its
    // translation (so the report's words follow it). Chinese loads nothing.
    bool setLanguage(const QString& name)
    {
        QSettings settings(QStringLiteral("./saveFile/systemsetting.ini"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("ChangeLanguage/Language"), name);
        settings.sync();
        if (m_translator) {
            QCoreApplication::removeTranslator(m_translator.get());
            m_translator.reset();
        }
        if (name == QLatin1String("Chinese"))
            return true;
        m_translator = std::make_unique<QTranslator>();
        const QString file = QStringLiteral("Translate_%1.qm").arg(QLatin1String(languageByName(name).code));
        if (!m_translator->load(file, binDir()))
            return false;
        return QCoreApplication::installTranslator(m_translator.get());
    }

private:
    // The clinical tables of every language, filled from the shipped texts.
    void openStore()
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(m_dir.filePath(QStringLiteral("database.db2")));
        db.open();
        QSqlQuery query(db);
        for (const char* table : {"clinical", "clinical_en", "clinical_fr", "clinical_sp", "clinical_ru", "clinical_it",
                 "clinical_vi", "clinical_po", "clinical_uk"}) {
            query.exec(QStringLiteral("CREATE TABLE \"%1\" (\"id\" INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
                                      "\"projectname\" varchar, \"projectvalue\" varchar, \"remark\" varchar)")
                           .arg(QLatin1String(table)));
            QFile tsv(sourceDir() + QStringLiteral("/resources/db/clinical/%1.tsv").arg(QLatin1String(table)));
            if (!tsv.open(QIODevice::ReadOnly))
                continue;
            QTextStream in(&tsv);
            in.setCodec("UTF-8");
            in.readLine();
            db.transaction();
            query.prepare(QStringLiteral("INSERT INTO \"%1\" (projectname, projectvalue, remark) VALUES (?, ?, ?)")
                              .arg(QLatin1String(table)));
            while (!in.atEnd()) {
                const QStringList cells = in.readLine().split(QLatin1Char('\t'));
                if (cells.size() < 4)
                    continue;
                query.addBindValue(cells.at(1));
                query.addBindValue(cells.at(2));
                query.addBindValue(cells.at(3));
                query.exec();
            }
            db.commit();
        }
    }

    TestDir m_dir;
    std::unique_ptr<QTranslator> m_translator;
};

struct sampleItem
{
    const char* name;
    const char* cn;
    const char* en;
    double value;
    double down;
    double up;
    const char* unit;
    const char* organ;
};

// A 25-item panel: values inside, above and below their ranges, one missing
// (-1000), one without range.
inline QVector<printResult> sampleResults(bool chinese, int count = 25)
{
    static const sampleItem items[] = {
        {"ALB", "白蛋白", "Albumin", 32.5, 22, 39, "g/L", "肝脏"},
        {"TP", "总蛋白", "Total protein", 92.4, 52, 82, "g/L", "全身"},
        {"GLOB", "球蛋白", "Globulin", 59.9, 25, 45, "g/L", "计算值"},
        {"A/G", "白球比", "Albumin/Globulin", 0.54, 0.6, 1.1, "", "计算值"},
        {"ALP", "碱性磷酸酶", "Alkaline phosphatase", 45, 23, 212, "U/L", "肝脏"},
        {"GGT", "γ-谷氨酰转移酶", "Gamma-glutamyl transferase", 3, 0, 11, "U/L", "肝脏"},
        {"ALT", "丙氨酸氨基转移酶", "Alanine aminotransferase", 256, 10, 100, "U/L", "肝脏"},
        {"AST", "天门冬氨酸氨基转移酶", "Aspartate aminotransferase", 21, 0, 50, "U/L", "肝脏"},
        {"AST/ALT", "谷草谷丙比", "AST/ALT", 0.08, 0.5, 2.5, "", "计算值"},
        {"TBIL", "总胆红素", "Total bilirubin", 5.1, 0, 15, "μmol/L", "肝胆"},
        {"PHOS", "无机磷", "Phosphorus", 1.42, 0.81, 2.19, "mmol/L", "肾脏"},
        {"BUN", "尿素氮", "Blood urea nitrogen", 3.1, 2.5, 9.6, "mmol/L", "肾脏"},
        {"CRE", "肌酐", "Creatinine", 35, 44, 159, "μmol/L", "肾脏"},
        {"BUN/CRE", "尿素氮肌酐比", "BUN/CRE", 22, 12, 38, "", "计算值"},
        {"AMY", "淀粉酶", "Amylase", 850, 500, 1500, "U/L", "胰脏"},
        {"CK", "肌酸激酶", "Creatine kinase", 620, 10, 200, "U/L", "心肌,骨骼肌"},
        {"LDH", "乳酸脱氢酶", "Lactate dehydrogenase", 120, 40, 400, "U/L", "心肌,骨骼肌"},
        {"Ca", "钙", "Calcium", 2.45, 1.98, 3.0, "mmol/L", "全身"},
        {"GLU", "葡萄糖", "Glucose", 3.2, 3.89, 7.95, "mmol/L", "全身"},
        {"TC", "总胆固醇", "Total cholesterol", -1000, 2.84, 8.27, "mmol/L", "全身"},
        {"TG", "甘油三酯", "Triglycerides", 0.66, 0.11, 1.13, "mmol/L", "全身"},
        {"K+", "钾", "Potassium", 4.6, 3.5, 5.8, "mmol/L", "全身"},
        {"Na+", "钠", "Sodium", 147, 144, 160, "mmol/L", "全身"},
        {"Cl-", "氯", "Chloride", 112, 109, 122, "mmol/L", "全身"},
        {"NH3", "血氨", "Ammonia", 45, 0, 0, "μmol/L", "血气"},
    };
    QVector<printResult> results;
    for (int i = 0; i < count; ++i) {
        const sampleItem& item = items[i % 25];
        printResult r;
        r.m_projectName = QString::fromUtf8(item.name);
        r.m_projectFullName = QString::fromUtf8(chinese ? item.cn : item.en);
        r.m_dbresult = item.value;
        r.m_down = item.down;
        r.m_up = item.up;
        r.m_upHide = item.up * 3;
        r.m_result = item.value == -1000 ? QStringLiteral("---") : QString::number(item.value, 'g', 6);
        r.m_unit = QString::fromUtf8(item.unit);
        r.m_range = (item.down == 0 && item.up == 0)
            ? QString()
            : QString::number(item.down, 'g', 6) + QStringLiteral("-") + QString::number(item.up, 'g', 6);
        r.m_organ = QString::fromUtf8(item.organ);
        r.m_addType = 0;
        results.append(r);
    }
    return results;
}

inline reportMainInfo sampleInfo(bool chinese)
{
    reportMainInfo info;
    info.m_petName = chinese ? QStringLiteral("豆豆") : QStringLiteral("Bella");
    info.m_masterName = chinese ? QStringLiteral("张三") : QStringLiteral("John Smith");
    info.m_petId = QStringLiteral("P-20261214-07");
    info.m_species = chinese ? QStringLiteral("犬") : QStringLiteral("Dog");
    info.m_gender = chinese ? QStringLiteral("雌性") : QStringLiteral("Female");
    info.m_patientInfoNumber = QStringLiteral("S0042");
    info.m_samPletypeName = chinese ? QStringLiteral("血清") : QStringLiteral("Serum");
    info.m_chkDateTime = QStringLiteral("2026/12/14 09:31:05");
    info.m_inspectorName = chinese ? QStringLiteral("李医生") : QStringLiteral("Dr. Lee");
    info.m_sendInspectorName = chinese ? QStringLiteral("王医生") : QStringLiteral("Dr. Wang");
    info.m_clinicalInformation = chinese ? QStringLiteral("疑似肝炎") : QStringLiteral("Suspected hepatitis");
    info.m_remarks = chinese ? QStringLiteral("空腹采血") : QStringLiteral("Fasting sample");
    info.m_machineid = QStringLiteral("VC2026A0017");
    info.m_petLogo = 2;
    return info;
}

// The shipped word of a Chinese name in a language (a column of the
// reference language table), or the Chinese name when it has none.
inline QString shippedWord(const QString& chinese, const QString& languageName)
{
    static QHash<QString, QHash<QString, QString>> words;
    if (words.isEmpty()) {
        QFile tsv(sourceDir() + QStringLiteral("/resources/db/configStatic/langs.tsv"));
        if (tsv.open(QIODevice::ReadOnly)) {
            QTextStream in(&tsv);
            in.setCodec("UTF-8");
            const QStringList columns = in.readLine().split(QLatin1Char('\t'));
            while (!in.atEnd()) {
                const QStringList cells = in.readLine().split(QLatin1Char('\t'));
                for (int c = 2; c < cells.size() && c < columns.size(); ++c)
                    if (!cells.at(c).isEmpty())
                        words[columns.at(c)].insert(cells.at(1), cells.at(c).trimmed());
            }
        }
    }
    return words.value(languageName).value(chinese, chinese);
}

// The 25-item panel and the record as a report in that language shows them:
// full names and the species, sex and sample type in the language's own
// words, the longest ones included ("Аланинаминотрансфераза").
inline QVector<printResult> localResults(const QString& languageName, int count = 25)
{
    QVector<printResult> results = sampleResults(true, count);
    if (languageName == QLatin1String("Chinese"))
        return results;
    // The table's own names of the panel's items where the panel says it
    // another way.
    static const QHash<QString, QString> tableName = {
        {QStringLiteral("丙氨酸氨基转移酶"), QStringLiteral("谷丙酸氨基转移酶")},
        {QStringLiteral("谷草谷丙比"), QStringLiteral("谷草/谷丙")},
        {QStringLiteral("尿素氮肌酐比"), QStringLiteral("尿素氮/肌酐")},
        {QStringLiteral("钾"), QStringLiteral("钾离子")},
        {QStringLiteral("钠"), QStringLiteral("钠离子")},
        {QStringLiteral("氯"), QStringLiteral("氯离子")},
    };
    for (printResult& r : results)
        r.m_projectFullName = shippedWord(tableName.value(r.m_projectFullName, r.m_projectFullName), languageName);
    return results;
}

inline reportMainInfo localInfo(const QString& languageName)
{
    reportMainInfo info = sampleInfo(languageName == QLatin1String("Chinese"));
    info.m_species = shippedWord(QStringLiteral("犬"), languageName);
    info.m_gender = shippedWord(QStringLiteral("中性"), languageName);
    info.m_samPletypeName = shippedWord(QStringLiteral("血清"), languageName);
    return info;
}

// Fills a report the way the main window does, in its calling order.
template <typename R>
void fill(
    R& report, const QString& lang, bool chart, int plate, printClinicalType clinical, int mask = 4864, int count = 25)
{
    const bool chinese = lang == QLatin1String("Chinese");
    report.setEnable(mask);
    report.setLang(lang);
    report.setChart(chart);
    report.setPlateType(plate);
    report.setClinicalType(clinical);
    report.enableAdaptFont(false);
    report.setErrcode(QStringLiteral("000001101"));
    report.setPrintResult(sampleResults(chinese, count));
    report.setReportMainInfo(sampleInfo(chinese));
    report.setAge(QStringLiteral("3"), QStringLiteral("2"));
}

} // namespace ReportFixture
