/*
 * Tests Userdb's account store: passwords kept as salted hashes, clear legacy values rehashed when
 * checked, names matched as exact bound text, and accounts always kept in database.db3 whatever
 * store the default connection is on. init builds both stores through LocalStoreFixture and leaves
 * the default connection on database.db2, as a fresh install has it; cleanup closes it and removes
 * the directory. The helpers read or write database.db3 over connections of their own, so the
 * checks do not rely on Userdb to report what it stored. LogCapture takes over the message handler
 * while it lives, so tests can search everything that was logged. Later tests cover moving
 * accounts over from database.db2 and how each call reports a damaged or unreadable account store.
 */
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

#include "indexdb.h"
#include "localstorefixture.h"
#include "storefiles.h"
#include "passwordhash.h"
#include "testdir.h"
#include "userdb.h"

namespace Fx = LocalStoreFixture;

namespace {

// Only the name and password are set; every other DeviceVo field keeps its default.
DeviceVo account(const QString& name, const QString& password)
{
    DeviceVo vo;
    vo.devicename = name;
    vo.devicepassword = password;
    return vo;
}

// Keeps the order of rows, so comparing the result also checks the order that find returns.
QStringList names(const QVector<DeviceVo>& rows)
{
    QStringList out;
    for (const auto& vo : rows)
        out << vo.devicename;
    return out;
}

// Rows of sql read from the network-mode store, where accounts live, over a
// connection of its own.
QStringList accountStore(const QString& sql, const QString& file = QStringLiteral("database.db3"))
{
    QSqlDatabase db = StoreFiles::open(file);
    const QStringList rows = StoreFiles::rows(db, sql);
    StoreFiles::close(db);
    return rows;
}

// finish() ends the statement before close, so no active query is still holding the connection
// when it is closed.
bool execIn(const QString& file, const QString& sql)
{
    QSqlDatabase db = StoreFiles::open(file);
    QSqlQuery query(db);
    const bool ok = query.exec(sql);
    query.finish();
    StoreFiles::close(db);
    return ok;
}

// Every log line written while it lives.
class LogCapture
{
public:
    // The lines and the saved handler are static because a message handler is a plain function
    // with no object to reach, so two captures must never be alive at the same time.
    LogCapture()
    {
        s_lines.clear();
        // The previous handler is saved so that the destructor can put it back.
        s_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(s_previous); }
    QString all() const { return s_lines.join(QLatin1Char('\n')); }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& msg) { s_lines << msg; }
    static QStringList s_lines;
    static QtMessageHandler s_previous;
};
QStringList LogCapture::s_lines;
QtMessageHandler LogCapture::s_previous = nullptr;

} // namespace

class TestUserdb : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void passwordsAreStoredHashedAndChecked();
    void hashedFormFromTheLegacyFileIsKept();
    void legacyClearPasswordIsRehashedAtTheCheck();
    void hashFormat();
    void namesAreExactBoundTexts();
    void deleteAndClear();
    void deleteAllReportEmptiesOnlyTheRecords();
    void storeFileIsOwnerOnly();
    void accountsLiveInTheNetworkStoreWhateverTheMode();
    void missingAccountStoreComesFromItsSeed();
    void serialStoreAccountsMoveOver();
    void serialStoreAccountsStayWhenTheMoveFails();
    void failuresOfTheAccountStore_data();
    void failuresOfTheAccountStore();

private:
    // Each test gets a fresh directory from init, and cleanup deletes it only after the store has
    // been closed.
    std::unique_ptr<TestDir> m_dir;
    Userdb m_db;
};

// Both stores with the local tables; the default connection on the serial
// one (the mode of a fresh install), the accounts in the network one.
void TestUserdb::init()
{
    // Opening and closing database.db3 once makes sure its tables exist before Userdb touches it;
    // database.db2 then stays open as the default connection.
    m_dir = std::make_unique<TestDir>();
    QVERIFY(Fx::open(QStringLiteral("database.db3")));
    Fx::close();
    QVERIFY(Fx::open(QStringLiteral("database.db2")));
}

void TestUserdb::cleanup()
{
    // The connection is closed before the directory is deleted, so no store file is still held
    // open.
    Fx::close();
    m_dir.reset();
}

void TestUserdb::passwordsAreStoredHashedAndChecked()
{
    // The quote, semicolon and non-ASCII letter show that the password goes into the store bound
    // as a value and is hashed, never pasted into SQL or kept in clear.
    const QString secret = QStringLiteral("pa'ss;wörd");
    LogCapture log;
    QVERIFY(m_db.insert(account(QStringLiteral("SN1"), secret)));
    QVERIFY(m_db.insert(account(QStringLiteral("SN2"), secret)));

    const QStringList stored = accountStore(QStringLiteral("SELECT devicepassword FROM user ORDER BY id"));
    QCOMPARE(stored.size(), 2);
    for (const QString& v : stored) {
        QVERIFY(PasswordHash::isHashed(v));
        QVERIFY(!v.contains(secret));
    }
    // The same secret gives two different stored texts, which shows each account gets its own
    // salt.
    QVERIFY(stored.at(0) != stored.at(1)); // a fresh salt per account

    QVector<DeviceVo> rows;
    QVERIFY(m_db.find(rows));
    QCOMPARE(names(rows), (QStringList {"SN1", "SN2"}));
    QVERIFY(m_db.checkPassword(rows.first(), secret));
    // A password that differs by one letter fails, and so does an empty one.
    QVERIFY(!m_db.checkPassword(rows.first(), QStringLiteral("pa'ss;word")));
    QVERIFY(!m_db.checkPassword(rows.first(), QString()));
    // findpwd hands back the stored hash form, not the clear password.
    QCOMPARE(m_db.findpwd(QStringLiteral("SN1")), stored.first());

    // The log names the device but holds neither the secret nor any hash text; "pbkdf2" is how the
    // hash format begins.
    QVERIFY(log.all().contains(QStringLiteral("data.devicename:")));
    QVERIFY(!log.all().contains(secret));
    QVERIFY(!log.all().contains(QStringLiteral("pbkdf2")));
    QFile file(QStringLiteral("database.db3"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The search uses the leading ASCII bytes of the secret, so it finds the clear text whatever
    // bytes the non-ASCII letter is stored as.
    QVERIFY(!file.readAll().contains(QByteArrayLiteral("pa'ss;w")));
}

void TestUserdb::hashedFormFromTheLegacyFileIsKept()
{
    // A value that is already a hash is stored unchanged rather than hashed a second time, and it
    // still verifies the original password.
    const QString hashed = PasswordHash::hash(QStringLiteral("secret"));
    QVERIFY(m_db.insert(account(QStringLiteral("SN1"), hashed)));
    QCOMPARE(m_db.findpwd(QStringLiteral("SN1")), hashed);
    QVector<DeviceVo> rows;
    QVERIFY(m_db.find(rows));
    QVERIFY(m_db.checkPassword(rows.first(), QStringLiteral("secret")));
}

void TestUserdb::legacyClearPasswordIsRehashedAtTheCheck()
{
    // Rows written by an older version hold the clear password.
    QVERIFY(execIn(QStringLiteral("database.db3"),
        QStringLiteral("INSERT INTO user (devicename, devicepassword) VALUES ('SN1', 'old-secret')")));
    // SN2 is a second clear legacy row, and the check below gives it a wrong password.
    QVERIFY(execIn(QStringLiteral("database.db3"),
        QStringLiteral("INSERT INTO user (devicename, devicepassword) VALUES ('SN2', 'other')")));
    QVector<DeviceVo> rows;
    QVERIFY(m_db.find(rows));

    // A correct check against a clear legacy value rewrites that row as a hash.
    QVERIFY(m_db.checkPassword(rows.at(0), QStringLiteral("old-secret")));
    // Even this failed check turns SN2's row into a hash, as the stored values read next show.
    QVERIFY(!m_db.checkPassword(rows.at(1), QStringLiteral("wrong")));

    const QStringList stored = accountStore(QStringLiteral("SELECT devicepassword FROM user ORDER BY id"));
    QVERIFY(PasswordHash::isHashed(stored.at(0)));
    QVERIFY(PasswordHash::isHashed(stored.at(1)));

    // Neither clear value is left anywhere in the store file.
    QFile file(QStringLiteral("database.db3"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.contains("old-secret"));
    QVERIFY(!bytes.contains("other"));

    // From now on the hash answers; the old clear form is gone.
    rows.clear();
    // The rows are read again so each check starts from what the store now holds.
    QVERIFY(m_db.find(rows));
    QVERIFY(m_db.checkPassword(rows.at(0), QStringLiteral("old-secret")));
    QVERIFY(m_db.checkPassword(rows.at(1), QStringLiteral("other")));
    // One account's password does not open another's.
    QVERIFY(!m_db.checkPassword(rows.at(0), QStringLiteral("other")));
}

void TestUserdb::hashFormat()
{
    // Even the empty password gives a well-formed hash; it verifies only the empty string and fits
    // in 255 characters.
    const QString h = PasswordHash::hash(QString());
    QVERIFY(PasswordHash::isHashed(h));
    QVERIFY(PasswordHash::verify(QString(), h));
    QVERIFY(!PasswordHash::verify(QStringLiteral(" "), h));
    QVERIFY(h.size() <= 255);

    // Damaged or foreign texts are clear values, never hashes.
    QString tampered = h;
    // Changing one character near the end (to B if it was A, else to A) keeps the text well
    // formed, so isHashed still accepts it, but verify fails; isHashed judges only the form and
    // verify checks the digest.
    tampered[tampered.size() - 3]
        = tampered.at(tampered.size() - 3) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QVERIFY(PasswordHash::isHashed(tampered));
    QVERIFY(!PasswordHash::verify(QString(), tampered));
    // A count of 1, an empty salt and digest, a count that is not a number, and plain text all
    // fail the form check.
    for (const QString& text : {QStringLiteral("pbkdf2-sha256$1$AAAA$AAAA"), QStringLiteral("pbkdf2-sha256$20000$$"),
             QStringLiteral("pbkdf2-sha256$abc$AAAA$AAAA"), QStringLiteral("secret")})
        QVERIFY2(!PasswordHash::isHashed(text), qPrintable(text));
    // Against a value that is not a hash, verify compares the texts exactly, so a trailing space
    // is enough to fail.
    QVERIFY(PasswordHash::verify(QStringLiteral("secret"), QStringLiteral("secret")));
    QVERIFY(!PasswordHash::verify(QStringLiteral("secret"), QStringLiteral("secret ")));
}

void TestUserdb::namesAreExactBoundTexts()
{
    // A quote, a semicolon and an SQL fragment are all stored as literal name text.
    const QStringList stored = {QStringLiteral("SN-ABC"), QStringLiteral("O'Brien;1"), QStringLiteral("x' OR '1'='1")};
    for (const QString& name : stored)
        QVERIFY(m_db.insert(account(name, QStringLiteral("p"))));
    // A second row with a name already in use is accepted.
    QVERIFY(m_db.insert(account(QStringLiteral("O'Brien;1"), QStringLiteral("later"))));

    struct Case
    {
        QString name;
        bool found;
    };
    // Lookup is exact: a different letter case, a trailing space, a quoted SQL fragment, the %
    // wildcard and the empty name find nothing, and findpwd is empty exactly when findByname
    // fails.
    for (const Case& c :
        {Case {"SN-ABC", true}, Case {"sn-abc", false}, Case {"SN-ABC ", false}, Case {"O'Brien;1", true},
            Case {"x' OR '1'='1", true}, Case {"' OR '1'='1", false}, Case {"%", false}, Case {"", false}}) {
        QCOMPARE(m_db.findByname(c.name), c.found);
        QCOMPARE(m_db.findpwd(c.name).isEmpty(), !c.found);
    }
    // The earlier row of a name stored twice answers.
    QVERIFY(PasswordHash::verify(QStringLiteral("p"), m_db.findpwd(QStringLiteral("O'Brien;1"))));

    QVector<DeviceVo> rows;
    QVERIFY(m_db.find(rows));
    // find returns rows in insert order, duplicates included.
    QCOMPARE(names(rows), (QStringList {"SN-ABC", "O'Brien;1", "x' OR '1'='1", "O'Brien;1"}));
}

void TestUserdb::deleteAndClear()
{
    // A is stored twice and lowercase a once, so the delete below shows both whether every copy
    // goes and whether case is respected.
    for (const char* name : {"A", "B", "A", "a"})
        QVERIFY(m_db.insert(account(QString::fromUtf8(name), QStringLiteral("p"))));
    // Both rows named A go, and a stays, so deleteD removes every exact match.
    QVERIFY(m_db.deleteD(QStringLiteral("A")));
    QVector<DeviceVo> rows;
    QVERIFY(m_db.find(rows));
    QCOMPARE(names(rows), (QStringList {"B", "a"}));
    // A name that matches no row still returns true.
    QVERIFY(m_db.deleteD(QStringLiteral("' OR '1'='1")));
    QVERIFY(m_db.clear());
    rows.clear();
    QVERIFY(m_db.find(rows));
    QVERIFY(rows.isEmpty());
}

void TestUserdb::deleteAllReportEmptiesOnlyTheRecords()
{
    // Two records are added through Indexdb, one with state 1 and one with state 0, so the report
    // delete must clear both states.
    Indexdb records;
    PanelChkResult r;
    r.machineid = QStringLiteral("SN1");
    r.status = 1;
    for (int state : {1, 0}) {
        r.state = state;
        QVERIFY(records.insert(r));
    }
    QVERIFY(m_db.insert(account(QStringLiteral("SN1"), QStringLiteral("p"))));
    QVERIFY(Fx::exec(QStringLiteral("INSERT INTO species (speciesname) VALUES ('犬')")));

    // deleteAllReport empties the records (countForWeb with a default filter gives 0) but keeps
    // the account and the species row.
    QVERIFY(m_db.deleteAllReport());
    int count = -1;
    QVERIFY(records.countForWeb(QueryFilter(), count));
    QCOMPARE(count, 0);
    QVERIFY(m_db.findByname(QStringLiteral("SN1")));
    QCOMPARE(Fx::column(QStringLiteral("SELECT count(*) FROM species")).value(0).toInt(), 1);
}

void TestUserdb::storeFileIsOwnerOnly()
{
    // Group and other read bits are set first. The User bits are masked off because they describe
    // the running user and can be set alongside the Owner bits; an insert leaves only owner read
    // and write.
    QVERIFY(QFile::setPermissions(QStringLiteral("database.db3"),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QVERIFY(m_db.insert(account(QStringLiteral("SN1"), QStringLiteral("p"))));
    QCOMPARE(QFile::permissions(QStringLiteral("database.db3")) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A fresh install runs in serial mode: the default connection is on the
// serial store, and the accounts must still reach the network store, which
// the fetch reads.
void TestUserdb::accountsLiveInTheNetworkStoreWhateverTheMode()
{
    // The default connection starts on the serial store.
    QCOMPARE(QSqlDatabase::database().databaseName(), QStringLiteral("database.db2"));
    QVERIFY(m_db.insert(account(QStringLiteral("SN1"), QStringLiteral("p"))));
    QVERIFY(m_db.insert(account(QStringLiteral("SN2"), QStringLiteral("p"))));
    QVERIFY(m_db.deleteD(QStringLiteral("SN1")));

    QCOMPARE(accountStore(QStringLiteral("SELECT devicename FROM user")), QStringList {"SN2"});
    // The serial store's own user table stays empty.
    QVERIFY(Fx::column(QStringLiteral("SELECT devicename FROM user")).isEmpty());
    QVERIFY(m_db.findByname(QStringLiteral("SN2")));
    QVERIFY(!m_db.findpwd(QStringLiteral("SN2")).isEmpty());

    // Switching the default connection to the network store changes nothing.
    Fx::close();
    QVERIFY(Fx::open(QStringLiteral("database.db3"), false));
    QVector<DeviceVo> rows;
    QVERIFY(m_db.find(rows));
    QCOMPARE(names(rows), QStringList {"SN2"});

    // Clearing and adding as one step of the account store.
    QVERIFY(!m_db.together([&] { return m_db.clear() && m_db.insert(account(QString(), QString())) && false; }));
    QCOMPARE(accountStore(QStringLiteral("SELECT devicename FROM user")), QStringList {"SN2"});
    QVERIFY(m_db.together([&] { return m_db.clear() && m_db.insert(account(QStringLiteral("SN3"), "p")); }));
    QCOMPARE(accountStore(QStringLiteral("SELECT devicename FROM user")), QStringList {"SN3"});
}

// Never an empty file without tables: the seed, owner-only.
void TestUserdb::missingAccountStoreComesFromItsSeed()
{
    // With database.db3 removed, find rebuilds it from the seed: no accounts, owner-only, and
    // carrying the seed's other tables such as PanelChkResult.
    QVERIFY(QFile::remove(QStringLiteral("database.db3")));
    QVector<DeviceVo> rows;
    QVERIFY(m_db.find(rows));
    QVERIFY(rows.isEmpty());
    QVERIFY(QFile::exists(QStringLiteral("database.db3")));
    QCOMPARE(QFile::permissions(QStringLiteral("database.db3")) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(m_db.insert(account(QStringLiteral("SN1"), QStringLiteral("p"))));
    QCOMPARE(accountStore(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'PanelChkResult'")),
        QStringList {"1"});
}

// Accounts an older version stored in serial mode move to the network store
// as stored; one the network store already holds keeps its row there.
void TestUserdb::serialStoreAccountsMoveOver()
{
    // The serial store holds A hashed, B in clear, and C with a hash that differs from the one the
    // network store holds for C.
    const QString hashedA = PasswordHash::hash(QStringLiteral("pa"));
    const QString serialC = PasswordHash::hash(QStringLiteral("pc-serial"));
    const QString networkC = PasswordHash::hash(QStringLiteral("pc"));
    QVERIFY(Fx::exec(QStringLiteral("INSERT INTO user (devicename, devicepassword) VALUES (?, ?), (?, ?), (?, ?)"),
        {"A", hashedA, "B", "clear-pb", "C", serialC}));
    // C is put in the network store before the move, so it keeps the first id there.
    QVERIFY(m_db.insert(account(QStringLiteral("C"), networkC)));
    Fx::close();

    // The move is a static call made after the default connection is closed.
    QVERIFY(Userdb::adoptSerialStoreAccounts());
    const QStringList moved = accountStore(QStringLiteral("SELECT devicename, devicepassword FROM user ORDER BY id"));
    QCOMPARE(moved.size(), 3);
    QCOMPARE(moved.at(0), "C|" + networkC);
    QCOMPARE(moved.at(1), "A|" + hashedA); // the hashed form unchanged
    QVERIFY(moved.at(2).startsWith(QStringLiteral("B|")));
    QVERIFY(PasswordHash::verify(QStringLiteral("clear-pb"), moved.at(2).section('|', 1)));
    QVERIFY(accountStore(QStringLiteral("SELECT * FROM user"), QStringLiteral("database.db2")).isEmpty());
    QFile serial(QStringLiteral("database.db2"));
    QVERIFY(serial.open(QIODevice::ReadOnly));
    QVERIFY(!serial.readAll().contains("clear-pb"));
    serial.close();

    // An account deleted afterwards does not come back at the next start.
    QVERIFY(m_db.deleteD(QStringLiteral("A")));
    QVERIFY(Userdb::adoptSerialStoreAccounts());
    QCOMPARE(accountStore(QStringLiteral("SELECT devicename FROM user ORDER BY id")), (QStringList {"C", "B"}));

    // No serial store: nothing to move, and none is made.
    QVERIFY(QFile::remove(QStringLiteral("database.db2")));
    QVERIFY(Userdb::adoptSerialStoreAccounts());
    QVERIFY(!QFile::exists(QStringLiteral("database.db2")));
}

void TestUserdb::serialStoreAccountsStayWhenTheMoveFails()
{
    // Two serial accounts; the trigger below makes the network store reject only B.
    QVERIFY(Fx::exec(QStringLiteral("INSERT INTO user (devicename, devicepassword) VALUES ('A', 'pa'), ('B', 'pb')")));
    QVERIFY(execIn(QStringLiteral("database.db3"),
        QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON user WHEN NEW.devicename = 'B' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    const QStringList before = StoreFiles::dump(QStringLiteral("database.db2"));
    // ignoreMessage fails the test if the warning never comes, so this also checks that the
    // refusal and the failed move are both logged.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not moved")));
    // A is not left in the network store when B is refused, and the serial store's dump matches
    // the one taken before, so the move takes effect in full or not at all.
    QVERIFY(!Userdb::adoptSerialStoreAccounts());
    QVERIFY(accountStore(QStringLiteral("SELECT * FROM user")).isEmpty());
    QCOMPARE(StoreFiles::dump(QStringLiteral("database.db2")), before);
}

void TestUserdb::failuresOfTheAccountStore_data()
{
    // The account store is damaged in one of two ways: its user table is dropped, or the file is
    // replaced by a directory of the same name so it cannot be opened.
    QTest::addColumn<QString>("damage");
    QTest::newRow("no account table") << "table";
    QTest::newRow("store cannot be opened") << "file";
}

void TestUserdb::failuresOfTheAccountStore()
{
    QFETCH(QString, damage);
    // SN1 is stored before the damage, so each lookup below must fail instead of finding it.
    QVERIFY(m_db.insert(account(QStringLiteral("SN1"), QStringLiteral("p"))));
    if (damage == QLatin1String("table")) {
        QVERIFY(execIn(QStringLiteral("database.db3"), QStringLiteral("DROP TABLE user")));
    } else {
        QVERIFY(QFile::remove(QStringLiteral("database.db3")));
        QVERIFY(QDir().mkdir(QStringLiteral("database.db3")));
    }

    // rows starts with one element, and a failed find must leave it at that size, neither cleared
    // nor extended.
    QVector<DeviceVo> rows(1);
    const QRegularExpression anyLine(QStringLiteral("^Userdb"));
    // Every failing call must log a warning that starts with Userdb.
    QTest::ignoreMessage(QtWarningMsg, anyLine);
    QVERIFY(!m_db.find(rows));
    QCOMPARE(rows.size(), 1);
    QTest::ignoreMessage(QtWarningMsg, anyLine);
    QVERIFY(!m_db.findByname(QStringLiteral("SN1")));
    QTest::ignoreMessage(QtWarningMsg, anyLine);
    QVERIFY(m_db.findpwd(QStringLiteral("SN1")).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, anyLine);
    QVERIFY(!m_db.insert(account(QStringLiteral("SN2"), QStringLiteral("p"))));
    QTest::ignoreMessage(QtWarningMsg, anyLine);
    QVERIFY(!m_db.deleteD(QStringLiteral("SN1")));
    QTest::ignoreMessage(QtWarningMsg, anyLine);
    QVERIFY(!m_db.clear());
    // The records' store is another one and still answers.
    QVERIFY(m_db.deleteAllReport());
}

QTEST_GUILESS_MAIN(TestUserdb)
#include "tst_userdb.moc"
