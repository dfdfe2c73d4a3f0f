#ifndef USERVO_H
#define USERVO_H

#include <QString>

// One device registration as read from the cloud database.
struct UserVo
{
    QString devicename;
    QString devicepassword;
};

#endif // USERVO_H
