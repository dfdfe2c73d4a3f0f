#pragma once

#include <QString>

class Indexdb;
struct PanelChkResult;

// One record of one store, as the window shows it: the store it was read
// from (its file and which copy of that file, since a restore puts another
// file under the same name), its id and its device. An id alone names a
// record only within one store; a record written, printed or deleted for
// the user is first found again under all three.
class RecordIdentity
{
public:
    RecordIdentity() = default;
    // The record as just read from the store open now.
    static RecordIdentity of(const PanelChkResult& record);

    bool isNull() const { return m_store.isEmpty(); }
    int id() const { return m_id; }
    QString idText() const { return QString::number(m_id); }
    const QString& machineid() const { return m_machineid; }

    // True when the record was read from the store open now (it may have
    // gone from it since).
    bool isInOpenStore() const;
    // Reads the record again from the store open now; false when that is
    // another store, or the store no longer lists a record with this id and
    // device (record is then left as it was).
    bool read(Indexdb& store, PanelChkResult* record) const;

    bool operator==(const RecordIdentity& other) const
    {
        return m_store == other.m_store && m_id == other.m_id && m_machineid == other.m_machineid;
    }
    bool operator!=(const RecordIdentity& other) const { return !(*this == other); }

private:
    QString m_store;
    int m_id = 0;
    QString m_machineid;
};
