/*
 * Keeps one lazily made instance whose constructor stores a fresh UUID in the static uid that
 * getuuid() returns.
 */
#include "uuidgene.h"

#include <QUuid>

QString uuidgene::uid;
uuidgene* uuidgene::Instance = nullptr;

uuidgene::uuidgene()
{
    uid = QUuid::createUuid().toString();
}

uuidgene* uuidgene::getInstance()
{
    if (!Instance)
        Instance = new uuidgene;
    return Instance;
}

QString uuidgene::getuuid() const
{
    return uid;
}
