/*
 * Reads and writes the clinic's four texts and the unit system under the systemCfg group of one
 * INI file. Reads open the file with a UTF-8 codec and fall back to defaults for absent keys;
 * writes go through write(), which makes the folder, lets the caller set the values, then flushes
 * and checks the result.
 */
#include "hospitalsettings.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <functional>

namespace {

// The group of every key here; the writers spell it into each key path instead of calling
// beginGroup.
const QString kGroup = QStringLiteral("systemCfg");

// The settings writer does not report a folder it cannot make, so the
// folder is made here and the flushed status checked.
bool write(const std::function<void(QSettings&)>& setValues)
{
    const QString path = HospitalSettings::filePath();
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // stops the write.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        qWarning().noquote() << "hospital.ini: cannot create folder" << QFileInfo(path).path();
        return false;
    }
    QSettings settings(path, QSettings::IniFormat);
    setValues(settings);
    // sync writes the file before the status check, so the status reflects this write rather than
    // a later flush at destruction.
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qWarning().noquote() << "hospital.ini: write failed, status" << settings.status();
        return false;
    }
    return true;
}

} // namespace

QString HospitalSettings::filePath()
{
    return QStringLiteral("./saveFile/hospital.ini");
}

HospitalSettings::Clinic HospitalSettings::readClinic()
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.beginGroup(kGroup);
    Clinic clinic;
    clinic.hospital = settings.value(QStringLiteral("hospital")).toString();
    clinic.address = settings.value(QStringLiteral("address")).toString();
    clinic.phone = settings.value(QStringLiteral("phone")).toString();
    clinic.email = settings.value(QStringLiteral("email")).toString();
    return clinic;
}

bool HospitalSettings::writeClinic(const Clinic& clinic)
{
    return write([&](QSettings& settings) {
        settings.setValue(QStringLiteral("systemCfg/hospital"), clinic.hospital);
        settings.setValue(QStringLiteral("systemCfg/address"), clinic.address);
        settings.setValue(QStringLiteral("systemCfg/phone"), clinic.phone);
        settings.setValue(QStringLiteral("systemCfg/email"), clinic.email);
    });
}

int HospitalSettings::readUnitSystem()
{
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.beginGroup(kGroup);
    return settings.value(QStringLiteral("getModeSelect"), 0).toInt();
}

bool HospitalSettings::writeUnitSystem(int unitSystem)
{
    return write(
        [&](QSettings& settings) { settings.setValue(QStringLiteral("systemCfg/getModeSelect"), unitSystem); });
}
