/*
 * Captures a record's store identity, id and device when it is read, and reads it again by id only
 * while DataBase::storeIdentity still matches.
 */
#include "recordidentity.h"

#include "database.h"
#include "indexdb.h"

#include <QVector>

RecordIdentity RecordIdentity::of(const PanelChkResult& record)
{
    RecordIdentity identity;
    identity.m_store = DataBase::storeIdentity();
    identity.m_id = record.id;
    identity.m_machineid = record.machineid;
    return identity;
}

bool RecordIdentity::isInOpenStore() const
{
    return !isNull() && m_store == DataBase::storeIdentity();
}

bool RecordIdentity::read(Indexdb& store, PanelChkResult* record) const
{
    if (!isInOpenStore())
        return false;
    QVector<PanelChkResult> found;
    store.queryById(idText(), found);
    // The same id with another device means a different record now holds that id.
    if (found.isEmpty() || found.first().machineid != m_machineid)
        return false;
    *record = found.first();
    return true;
}
