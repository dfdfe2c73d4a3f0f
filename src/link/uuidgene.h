#pragma once

#include <QString>

// The run UUID that names this client towards the cloud: made once, at the
// first getInstance() of the run, in QUuid's braced text form (38 characters).
class uuidgene
{
public:
    static uuidgene* getInstance();
    QString getuuid() const;

    static QString uid;
    static uuidgene* Instance;

private:
    uuidgene();
};
