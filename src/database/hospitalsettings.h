#pragma once

#include <QString>

// The clinic's own data and the unit system, in "./saveFile/hospital.ini"
// of the working directory: the one reader and writer of that file, for the
// dialogs, the report builders, the main window and the cloud and serial
// uploads alike. Written without a codec (non-ASCII as INI escapes), read
// as UTF-8; each access opens the file afresh.
namespace HospitalSettings {

struct Clinic
{
    QString hospital;
    QString address;
    QString phone;
    QString email;
};

QString filePath();

// Absent keys read as empty texts.
Clinic readClinic();
// Writes the four texts as typed and keeps every other key; false when the
// file could not be written.
bool writeClinic(const Clinic& clinic);

// The stored unit system; 0 when absent or not a number.
int readUnitSystem();
// Writes the unit system and keeps every other key; false when the file
// could not be written.
bool writeUnitSystem(int unitSystem);

} // namespace HospitalSettings
