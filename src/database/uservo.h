#pragma once

#include <QString>

// One device registration as read from the cloud database.
struct UserVo
{
    QString devicename;
    QString devicepassword;
};
