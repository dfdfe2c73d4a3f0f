#include "commonfunc.h"

#include "rangemark.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <initializer_list>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The missing-value mark of a result, bound or limit.
constexpr double kMissing = -1000.0;
// The mark of a measuring limit that does not exist.
constexpr double kNoLimit = 100000.0;

QString g6(double v)
{
    return QString::number(v, 'g', 6);
}

QString fixed(double v, int decimals)
{
    return QString::number(v, 'f', decimals);
}

// A value converted into a unit system, as the number its shown text reads back as.
double converted(double v, const unitInfo& row)
{
    return fixed(v * row.ratio, row.decimal).toDouble();
}

QMap<QString, unitInfo> makeTable(std::initializer_list<unitInfo> rows)
{
    QMap<QString, unitInfo> table;
    for (const unitInfo& row : rows)
        table.insert(row.name, row);
    return table;
}

int s_orderNo = 0;

QMap<QString, int> makeOrder()
{
    static const char* const items[] = {
        "ALB",
        "TP",
        "GLOB",
        "A/G",
        "CHE",
        "TBA",
        "ALP",
        "GGT",
        "ALT",
        "AST",
        "AST/ALT",
        "TBIL",
        "DBIL",
        "IBIL",
        "PHOS",
        "UA",
        "BUN",
        "UREA",
        "CRE",
        "BUN/CRE",
        "UREA/CRE",
        "AMY",
        "CK",
        "LDH",
        "a-HBDH",
        "a-HBDH/LDH",
        "CK-MB",
        "Ca",
        "C-Ca",
        "Ca*P",
        "HCY",
        "FRUC",
        "GLU",
        "TC",
        "CHOL",
        "TG",
        "HDL-C",
        "LDL-C",
        "K+",
        "Na+",
        "Cl-",
        "Mg2+",
        "Osm",
        "Na/K",
        "AG",
        "CO2",
        "tCO2",
        "NH3",
        "pH",
        "LAC",
        "APTT",
        "PT",
        "TT",
        "FIB",
        "CRP",
        "cCRP",
        "LPS",
        "SAA",
        "fSAA",
    };
    QMap<QString, int> order;
    for (const char* item : items)
        order.insert(QString::fromLatin1(item), s_orderNo++);
    return order;
}

struct OrganGroup
{
    QStringList items;
    const char* text;
};

// First matching row wins. "Na/K" and "pH" are spelled as the analyzer and the
// order table write them, so the two items find their groups.
const OrganGroup kOrganGroups[] = {
    {{"ALB", "CHE", "TBA", "ALP", "GGT", "ALT", "AST"}, "肝脏"},
    {{"GLOB", "A/G", "BUN/CRE", "AST/ALT", "Na/K"}, "计算值"},
    {{"tCO2", "NH3", "pH"}, "血气"},
    {{"TBIL"}, "肝胆"},
    {{"CK", "LDH"}, "心肌,骨骼肌"},
    {{"PHOS", "UA", "BUN", "CRE"}, "肾脏"},
    {{"AMY"}, "胰脏"},
};

bool officeLockFileBeside(const QFileInfo& info)
{
    const QString dir = info.absolutePath() + QLatin1Char('/');
    const QString name = info.fileName();
    return QFileInfo::exists(dir + QStringLiteral(".~lock.") + name + QLatin1Char('#'))
        || QFileInfo::exists(dir + QStringLiteral("~$") + name);
}

// Whether some other open file holds a write lock on the file behind fd.
// Open-file-description locks conflict with every lock not taken through this
// very descriptor, so a lock of this process through another descriptor
// counts as well. A probe that cannot be made counts as no lock.
bool writeLockHeld(int fd)
{
    struct flock probe = {};
    probe.l_type = F_RDLCK; // conflicts only with write locks
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 0; // the whole file
    if (::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK)
        return true;

    // flock() locks are a separate family; a shared probe fails only while
    // someone holds the exclusive (write) lock, and is released at once.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        return errno == EWOULDBLOCK;
    ::flock(fd, LOCK_UN);
    return false;
}

} // namespace

unitInfo::unitInfo(const QString& _name, const QString& _unit, double _ratio, int _decimal)
    : name(_name), unit(_unit), ratio(_ratio), decimal(_decimal)
{ }

// Unit system 1. "BUN" is listed twice with the same values, as it always was.
const QMap<QString, unitInfo> commonFunc::unitMapEn = makeTable({
    {"ALB", "g/dL", 0.1, 1},
    {"BUN", "mg/dL", 2.8, 1},
    {"Ca2+", "mg/dL", 4.0, 1},
    {"Ca", "mg/dL", 4.0, 1},
    {"TC", "mg/dL", 38.7, 0},
    {"CRE", "mg/dL", 0.011, 1},
    {"GLOB", "g/dL", 0.1, 1},
    {"GLU", "mg/dL", 18.0, 0},
    {"Mg2+", "mg/dL", 2.431, 2},
    {"PHOS", "mg/dL", 3.1, 2},
    {"TBIL", "mg/dL", 0.0585, 1},
    {"TP", "g/dL", 0.1, 1},
    {"UA", "mg/dL", 0.0168, 1},
    {"DBIL", "mg/dL", 0.0585, 1},
    {"IBIL", "mg/dL", 0.0585, 1},
    {"UREA", "mg/dL", 6.006, 1},
    {"TG", "mg/dL", 88.5, 0},
    {"HDL-C", "mg/dL", 38.46, 0},
    {"LDL-C", "mg/dL", 38.46, 0},
    {"NH3", "ug/dL", 1.7, 0},
    {"FIB", "mg/dL", 100.0, 0},
    {"BUN", "mg/dL", 2.8, 1},
    {"CRP", "mg/dL", 0.1, 2},
    {"cCRP", "mg/dL", 0.1, 2},
});

// Unit system 2.
const QMap<QString, unitInfo> commonFunc::unitMapWished = makeTable({
    {"Ca", "mg/L", 40.0, 0},
    {"Ca2+", "mg/L", 40.0, 0},
    {"BUN", "g/L", 0.028, 2},
    {"CRE", "mg/L", 0.11, 0},
    {"GLU", "g/L", 0.18, 2},
    {"PHOS", "mg/L", 31.0, 1},
    {"TBIL", "mg/L", 0.585, 0},
    {"TC", "mg/L", 387.0, 0},
    {"TG", "g/L", 0.885, 2},
    {"UA", "mg/L", 0.168, 0},
    {"UREA", "g/L", 0.06, 2},
});

const QMap<QString, int> commonFunc::m_mapProject = makeOrder();

commonFunc* commonFunc::m_instance = nullptr;

commonFunc::commonFunc(QObject* parent) : QObject(parent) { }

commonFunc::~commonFunc() = default;

commonFunc* commonFunc::instance()
{
    if (!m_instance)
        m_instance = new commonFunc();
    return m_instance;
}

const unitInfo* commonFunc::findUnit(const QString& _name, int _unit)
{
    if (_unit == 0)
        return nullptr;
    const QMap<QString, unitInfo>& table = (_unit == 1) ? unitMapEn : unitMapWished;
    const auto it = table.constFind(_name);
    return it == table.constEnd() ? nullptr : &it.value();
}

QString commonFunc::calcValue(const QString& _name, double _data, int _unit)
{
    if (_data == kMissing)
        return g6(_data);
    const unitInfo* row = findUnit(_name, _unit);
    if (!row)
        return g6(_data);
    return fixed(_data * row->ratio, row->decimal);
}

QString commonFunc::calcResult(QString _name, double _data, int _unit, double _down)
{
    // A slightly negative reading against a lower bound of 0 is shown as 0.
    if (_data < 0 && _down == 0 && _data != kMissing)
        _data = 0;
    return calcValue(_name, _data, _unit);
}

QString commonFunc::restoreValue(const QString& _name, double _data, int _unit)
{
    const unitInfo* row = findUnit(_name, _unit);
    if (!row || _data == kMissing)
        return g6(_data);
    return fixed(_data / row->ratio, 2);
}

double commonFunc::restoreExact(const QString& _name, double _data, int _unit)
{
    const unitInfo* row = findUnit(_name, _unit);
    if (!row || _data == kMissing)
        return _data;
    return QString::number(_data / row->ratio, 'g', 15).toDouble();
}

QString commonFunc::calcRange(QString _name, double& _down, double& _up, int _unit)
{
    const unitInfo* row = findUnit(_name, _unit);
    // A missing bound stays -1000 and is written as no bound.
    auto convert = [row](double& bound) -> QString {
        if (bound == kMissing)
            return QString();
        if (!row)
            return g6(bound);
        bound = converted(bound, *row);
        return fixed(bound, row->decimal);
    };
    const QString down = convert(_down);
    const QString up = convert(_up);
    return rangeText(down, up);
}

QString commonFunc::getUnit(QString _name, QString _strUnit, int _unit)
{
    const unitInfo* row = findUnit(_name, _unit);
    return row ? row->unit : _strUnit;
}

void commonFunc::calcLimit(QString _name, int _unit, double& _downlimit, double& _uplimit)
{
    if (_downlimit == kNoLimit)
        _downlimit = 0;
    if (_uplimit == kNoLimit)
        _uplimit = 0;

    const unitInfo* row = findUnit(_name, _unit);
    if (!row)
        return;
    if (_downlimit != kMissing)
        _downlimit = converted(_downlimit, *row);
    if (_uplimit != kMissing)
        _uplimit = converted(_uplimit, *row);
}

QString commonFunc::getOrgansByName(const QString& _name)
{
    for (const OrganGroup& group : kOrganGroups) {
        if (group.items.contains(_name))
            return QString::fromUtf8(group.text);
    }
    return QStringLiteral("全身");
}

QString commonFunc::foldAscii(QString _text)
{
    for (QChar& c : _text)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return _text;
}

bool commonFunc::storedNumber(const QJsonValue& _value, double& _number)
{
    if (_value.isUndefined() || _value.isNull()) {
        _number = kMissing;
        return true;
    }
    if (_value.isDouble()) {
        _number = _value.toDouble();
        return true;
    }
    if (!_value.isString())
        return false;
    bool ok = false;
    // QString reads "nan" and "inf" too; neither is a result.
    const double number = _value.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    _number = number;
    return true;
}

QString commonFunc::storedText(const QJsonValue& _value)
{
    switch (_value.type()) {
    case QJsonValue::String:
        return _value.toString();
    case QJsonValue::Bool:
        return _value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

void commonFunc::replaceFile(const QString& _oldPath, const QString& _newPath)
{
    if (QFile::exists(_newPath)) {
        QFile target(_newPath);
        if (!target.remove()) {
            qDebug() << "Failed to remove file:" << target.errorString();
            // Once the permission is set, a second attempt finds nothing to
            // change here, so this repeats at most once.
            if (modifyFileWriteUser(_newPath))
                replaceFile(_oldPath, _newPath);
            return;
        }
    }
    QFile::copy(_oldPath, _newPath);
}

bool commonFunc::isFileLocked(const QString& filePath)
{
    const QFileInfo info(filePath);
    if (!info.exists()) {
        qDebug() << "File does not exist.";
        return false;
    }

    // Locks are probed through a descriptor for reading: on Linux no lock
    // keeps a file from being opened, so a file that cannot be opened for
    // writing is read-only, not in use.
    QFile file(filePath);
    bool locked = false;
    if (file.open(QIODevice::ReadOnly)) {
        locked = writeLockHeld(file.handle());
        file.close();
    }
    return locked || officeLockFileBeside(info);
}

bool modifyFileWriteUser(const QString& _path)
{
    QFile file(_path);
    const QFileDevice::Permissions permissions = file.permissions();
    if (permissions & QFileDevice::WriteOwner)
        return false;
    if (file.setPermissions(permissions | QFileDevice::WriteOwner))
        return true;
    qWarning() << "Failed to set file permissions:" << file.errorString();
    return false;
}
