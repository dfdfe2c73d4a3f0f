#pragma once

#include <QString>

// One local device account. devicepassword holds what the store keeps: a
// salted hash (see passwordhash.h) once stored, or a clear password handed to
// Userdb::insert, which hashes it.
struct DeviceVo
{
    int id = 0; // assigned by the store
    QString devicename;
    QString devicepassword;
};
